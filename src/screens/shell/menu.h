#pragma once
// The menu dialog: settings, help, FAQ and, once the main story is cleared, the diaries.

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/modal_view_controller.h"
#include "screens/screen_list.h"

namespace Kiln::Controllers::Main {

class Menu final : public ModalViewController {
public:
    struct ParameterKey {};
    // The distance between two of the menu's button rows.
    static constexpr float DiaryRowHeight = 140;

    void OnClickSetting();
    void OnClickHelp();
    void OnClickFAQ();
    void OnClickDiary();

    static void Bind(Engine::ClassBuilder<Menu>& c) {
        c.Base<ModalViewController>()
            .Field("_diary", &Menu::_diary)
            .Handler("OnClickSetting", &Menu::OnClickSetting)
            .Handler("OnClickHelp", &Menu::OnClickHelp)
            .Handler("OnClickFAQ", &Menu::OnClickFAQ)
            .Handler("OnClickDiary", &Menu::OnClickDiary)
            .PrefabPath("Prefabs/Main/MenuController");
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    // A page opened through the shell's navigator, unless one of its class is already shown.
    void PresentPageOnce(const Screens::Entry& page);

    Engine::Weak<Engine::SceneObject> _diary;
};

}  // namespace Kiln::Controllers::Main
