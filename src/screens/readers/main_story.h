#pragma once
// The reader of a main-story chapter: the chapter's still and title, then its pages, a tap
// anywhere for the next. It opens with the chapter's title animation, and its next button
// brings the chapter home, where the character it brings is introduced.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "master/main_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "services/twitter_share_manager.h"

namespace Kiln::Utility::UI {
class ScrollPage;
}

namespace Kiln::Controllers::Main {

class MainStory final : public Base, public Engine::PointerClickHandler {
public:
    struct ParameterKey {
        static constexpr std::string_view MainForm = "MainForm";
    };

    static void Bind(Engine::ClassBuilder<MainStory>& c);

    Engine::Task<bool> Load() override;
    void OnWillAppear() override;
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnClickNext();
    void OnClickShare();

private:
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Services::TwitterShareManager> _twitter;
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Image> _image;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Engine::Weak<Engine::SceneObject> _pagesRoot;
    std::shared_ptr<const Kiln::Entities::Forms::MainForm> _mainForm;
};

}  // namespace Kiln::Controllers::Main
