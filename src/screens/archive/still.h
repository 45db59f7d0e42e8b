#pragma once
// The still viewer: a story still or a digest still with its title, its story page by page (a
// tap anywhere turns to the next) and a share button. Opened from the archive and from the
// result screen for a digest just unlocked.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/digest_form.h"
#include "master/form.h"
#include "master/main_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "services/twitter_share_manager.h"

namespace Kiln::Utility::UI {
class ScrollPage;
}

namespace Kiln::Controllers::Main {

class Still final : public ModalViewController, public Engine::PointerClickHandler {
public:
    struct ParameterKey {
        // A Form record (a MainForm or a DigestForm, stored as the base): what the viewer shows.
        static constexpr std::string_view Form = "Form";
        // "true" for a chapter's still, "false" for a digest.
        static constexpr std::string_view IsMain = "IsMain";
    };
    static constexpr std::string_view ChangePageSound = "click_change_page";

    static void Bind(Engine::ClassBuilder<Still>& c);

    Engine::Task<bool> Load() override;
    void OnWillAppear() override;
    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnClickShare();

    bool IsMain() const { return _isMain; }
    const std::string& CharacterName() const { return _characterName; }

private:
    void ShowTitle(const Kiln::Entities::Forms::MainForm& chapter);
    void ShowSubTitle(const Kiln::Entities::Forms::DigestForm& digest);
    // Page number to text; the digest's character name on the way.
    std::map<int, std::string> Stories(
        const std::shared_ptr<const Kiln::Entities::Forms::MainForm>& chapter,
        const std::shared_ptr<const Kiln::Entities::Forms::DigestForm>& digest);

    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Services::TwitterShareManager> _twitter;
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Text> _subTitle;
    Engine::Weak<Engine::Image> _image;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Engine::Weak<Engine::SceneObject> _pagesRoot;
    std::string _characterName;
    bool _isMain = false;
};

}  // namespace Kiln::Controllers::Main
