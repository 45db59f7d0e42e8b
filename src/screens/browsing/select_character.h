#pragma once
// The character picker that the studio opens: every owned character, four to a page. A tap on one
// makes it the character of the next broadcast, saves and closes; its detail button opens its
// detail.

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "master/character_form.h"
#include "screens/browsing/character_content.h"
#include "screens/common/master/master_manager_component.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

class SelectCharacter final : public Base {
public:
    static void Bind(Engine::ClassBuilder<SelectCharacter>& c) {
        c.Base<Base>()
            .Inject("_masterManager", &SelectCharacter::_masterManager)
            .Field("_pages", &SelectCharacter::_pages)
            .Field("_pagesRoot", &SelectCharacter::_pagesRoot)
            .Handler("OnClickBack", &SelectCharacter::OnClickBack)
            .PrefabPath("Prefabs/Main/SelectCharacterController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> LoadData() const;
    void OnClickCharacter(Kiln::Views::CharacterContent& content);
    void OnClickDetail(Kiln::Views::CharacterContent& content);
    void OnClickBack();

    Kiln::Utility::UI::ScrollPage* Pages() const { return _pages.Get(); }

private:
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Engine::Weak<Engine::SceneObject> _pagesRoot;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::CharacterForm>> _characterForms;
};

}  // namespace Kiln::Controllers::Main
