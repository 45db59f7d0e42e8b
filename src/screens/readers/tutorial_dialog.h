#pragma once
// The tutorial's guide: the pages of the player's current tutorial step, a press anywhere for
// the next one; after the last page it leads to the step's next screen, counts the step done
// and closes. The back key does nothing, so a new player cannot skip a step.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/tutorial_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "state/player_parameter.h"

namespace Kiln::Controllers::Main {

class TutorialDialog final : public ModalViewController {
public:
    static constexpr std::string_view ChannelPlaceholder = "<channel>";
    static constexpr int ChannelNameStep = 1;
    static constexpr int FirstChapterStep = 2;
    static constexpr int HelpStep = 3;
    static constexpr int LastStep = 4;
    static constexpr int FirstCharacter = 1;
    static constexpr int FirstChapter = 1;

    static void Bind(Engine::ClassBuilder<TutorialDialog>& c) {
        c.Base<ModalViewController>()
            .Inject("_resourceManager", &TutorialDialog::_resourceManager)
            .Inject("_masterManager", &TutorialDialog::_masterManager)
            .Field("_description", &TutorialDialog::_description)
            .PrefabPath("Prefabs/Main/TutorialDialogController");
    }

    // The description with every placeholder replaced by the channel name, shown as typed.
    static std::string DescriptionText(std::string_view description, std::string_view channel);

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    void OnDidAppear() override;
    void OnEscapeKey() override {}
    void SetDescription(const Kiln::Entities::Forms::TutorialForm& form);

protected:
    void OnCreated() override;
    void Update() override;

private:
    void ShowPage(int page);
    void Transition();
    void StartFirstChapter(Kiln::SaveData::PlayerParameter& player);
    void FinishTutorial(Kiln::SaveData::PlayerParameter& player);

    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Engine::Text> _description;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::TutorialForm>> _tutorialForms;
    // Presses count once the dialog is fully shown: the click that opened it (press and release
    // can come in one frame) must not turn its first page.
    bool _shown = false;
    int _page = 1;
    bool _transitioned = false;
};

}  // namespace Kiln::Controllers::Main
