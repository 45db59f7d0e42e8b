#include "screens/shell/title.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/render/pictures.h"
#include "engine/time/clock.h"
#include "screens/common/utility/picture_paths.h"
#include "screens/open_screen.h"
#include "screens/shell/master_data_preload.h"
#include "screens/shell/navigation.h"
#include "state/game_data.h"

namespace Kiln::Controllers::Main {

void Title::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

Engine::Task<bool> Title::Load() {
    _loaded = false;
    const double started = Engine::Time::Current().AppTime();
    _header = Kiln::Views::Header::Instance();
    if (auto* header = _header.Get())
        header->Hide();
    bool ready = false;
    if (_resourceManager && _masterManager) {
        ready = co_await Kiln::Master::PreloadAllMasterData(*_resourceManager, *_masterManager);
    } else {
        Engine::Log::Error("Title: no master manager or resource manager was injected");
    }
    if (!ready) {
        // The page is destroyed without disappearing, so the header comes back here.
        if (auto* header = _header.Get())
            header->Show();
        co_return false;
    }
    _loaded = true;
    Engine::Log::Info(fmt::format("Title: loaded in {:.0f} ms",
                                  (Engine::Time::Current().AppTime() - started) * 1000));
    StartRoutine(DecodeHomePictures());
    co_return true;
}

Engine::Task<> Title::DecodeHomePictures() {
    // Home shows each owned character's picture.
    for (const int character :
         Kiln::SaveData::GameData::Instance().PlayerParameter().Characters()) {
        co_await Engine::NextFrame{};
        if (auto picture =
                Engine::Pictures::Load(Utility::ImageHelper::CharacterDetailPath(character)))
            _homePictures->push_back(std::move(picture));
    }
}

void Title::Update() {
    if (!_loaded || !Engine::Input::Current().TapOrConfirmWentDown())
        return;
    // Taps while the home page loads would load it again; after a failed load they try again.
    auto* shell = dynamic_cast<Navigation*>(ParentController());
    if (shell && shell->IsLoadingPage())
        return;
    _fxAttacher->Play();
    // Home keeps its parameters while it lives, and with them the pictures decoded so far.
    Screens::Open(Screens::Home, {.pictures = _homePictures}, {.canEscape = false});
}

void Title::OnDidDisappear() {
    if (auto* header = _header.Get())
        header->Show();
}

}  // namespace Kiln::Controllers::Main
