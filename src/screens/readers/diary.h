#pragma once
// The characters' diaries: a row of every character's icon, the chosen one's diary over its
// picture, two pages, a tap for the next. It opens on character 1 whoever the player has.

#include <map>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "master/diary_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/details/character_icon.h"

namespace Kiln::Utility::UI {
// A declaration is enough here because the header only names the type inside a Weak; the source
// file includes the full widget.
class ScrollPage;
}

namespace Kiln::Controllers::Main {

class Diary final : public Base, public Engine::PointerClickHandler {
public:
    // Picks both the icon that is framed first and the diary that is shown first, so the two
    // agree.
    static constexpr int FirstCharacter = 1;

    static void Bind(Engine::ClassBuilder<Diary>& c);

    Engine::Task<bool> Load() override;
    void OnPressCharacterIcon(Kiln::Views::CharacterIcon& icon);
    void SetDiary(const Kiln::Entities::Forms::DiaryForm* form, int character);
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnClickBack();

private:
    const Kiln::Entities::Forms::DiaryForm* DiaryOf(int character) const;

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Engine::SceneObject> _charactersParent;
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Text> _text1;
    Engine::Weak<Engine::Text> _text2;
    Engine::Weak<Engine::Image> _background1;
    Engine::Weak<Engine::Image> _background2;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _scrollPage;

    // Empty until Load has created the icon of FirstCharacter; the press handler copes with that
    // by skipping the step that removes the old frame.
    Engine::Weak<Kiln::Views::CharacterIcon> _activeIcon;
    std::map<int, std::shared_ptr<const Kiln::Entities::Forms::DiaryForm>> _diarySet;
    // Entry k - 1 for character k.
    std::vector<std::shared_ptr<const Engine::Sprite>> _characterSprites;
};

}  // namespace Kiln::Controllers::Main
