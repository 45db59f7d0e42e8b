#pragma once
// The archive: the stills of the chapters reached, newest first, and the digests, filtered by a
// row of character icons or shown all. A still opens the still viewer. The character detail's
// story button opens it with that character chosen.

#include <map>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "game/archive_lists.h"
#include "master/character_form.h"
#include "screens/archive/still_pages.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/details/character_icon.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

class Archive final : public Base {
public:
    struct ParameterKey {
        // A CharacterForm record: the character the archive is filtered on.
        static constexpr std::string_view CharacterForm = "CharacterForm";
    };

    static void Bind(Engine::ClassBuilder<Archive>& c);

    Engine::Task<bool> Load() override;
    void OnDidAppear() override;
    void OnPressCharacterButton(Kiln::Views::CharacterIcon& icon);
    void OnPressAllButton();
    void OnPressMain(Kiln::Views::MainStillPanel& panel);
    void OnPressDigest(Kiln::Views::DigestStillPanel& panel);
    // The title bar's back button, as the back key.
    void OnClickBack() { Dismiss(); }

    Kiln::Utility::UI::ScrollPage* MainPages() const { return _mainScrollPage.Get(); }
    Kiln::Utility::UI::ScrollPage* DigestPages() const { return _digestScrollPage.Get(); }
    const Kiln::Views::CharacterIcon* ActiveIcon() const { return _activeIcon.Get(); }

private:
    Engine::Task<> MakeCharacterIcons();
    // Refills the digest pages with `forms` and brings the list back to its first page.
    Engine::Task<> SetDigestStill(Game::ArchiveLists::Digests forms);
    Game::ArchiveLists::Digests DigestsOf(int32_t character) const;
    void ShowAllTab(bool selected);
    void OpenStill(std::shared_ptr<const Kiln::Entities::Forms::Form> form, bool isMain);

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Engine::SceneObject> _mainParent;
    Engine::Weak<Engine::SceneObject> _digestParent;
    Engine::Weak<Engine::SceneObject> _charactersParent;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _mainScrollPage;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _digestScrollPage;
    Engine::Weak<Engine::SceneObject> _allTabActive;
    Engine::Weak<Engine::SceneObject> _allTabInActive;

    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> _preselected;
    Game::ArchiveLists::Digests _digestForms;
    std::map<int32_t, Game::ArchiveLists::Digests> _digestCharHash;
    std::vector<Engine::Weak<Kiln::Views::DigestStillPage>> _digestPages;
    Engine::Weak<Kiln::Views::CharacterIcon> _activeIcon;
};

}  // namespace Kiln::Controllers::Main
