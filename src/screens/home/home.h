#pragma once
// The home page, the agency's office: the channel name, the characters (each tappable for its
// detail), the coins, the time bonus and the ways to the studio, the shop, the items, the
// archive and the diaries. Whenever it has appeared it first deals with what is pending: the
// diaries opening, a character that a story chapter brought, the tutorial, and a broadcast that
// ended meanwhile. While a broadcast runs its studio button counts the time left, and one that
// ends while the page is shown offers its result at once.

#include <string_view>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "screens/common/master/master_manager_component.h"
#include "services/twitter_share_manager.h"
#include "sound/sound_fx_attacher.h"

namespace Kiln::Controllers::Main {

class Home final : public Base {
public:
    struct ParameterKey {
        // A MainForm record: the chapter the story reader comes back from.
        static constexpr std::string_view MainForm = "MainForm";
    };

    static void Bind(Engine::ClassBuilder<Home>& c);

    void OnWillAppear() override;
    void OnDidAppear() override;
    void OnWillDisappear() override;

    // Hides the tutorial's mask once the tutorial is done; every frame while the mask shows.
    void RemoveMask();

    void OnClickItemList();
    void OnClickArchive();
    void OnClickBonus();
    void OnClickShare();
    void OnClickDiary();
    void OnClickStudio();
    void OnClickShop();
    void OnClickCharacter(int character);

protected:
    void OnCreated() override;
    void Update() override;

private:
    // The studio button's label: its name, or the time the running broadcast has left.
    void ShowBroadcastTime();
    // True when a chapter was handed over: the tutorial and the finished broadcast wait.
    bool AnnounceChapter();
    // The screenshot share, with the tap effect hidden until it is done.
    Engine::Task<> Share();

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Services::TwitterShareManager> _twitterShareManager;
    bool _sharing = false;
    Engine::Weak<Engine::SceneObject> _tutorialMask;
    // Played when a character is tapped.
    Engine::Weak<Kiln::Sound::SoundFxAttacher> _onPressCharactor;
    // Shown once the diaries are open, like the menu's entry.
    Engine::Weak<Engine::SceneObject> _diary;
    Engine::Weak<Engine::Text> _studioLabel;
    bool _shown = false;
    // The finish dialog is offered once per showing of the page.
    bool _finishOffered = false;
    double _labelTime = -1;
};

}  // namespace Kiln::Controllers::Main
