#include "screens/shell/title.h"

#include <fmt/format.h>

#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "screens/screen_list.h"
#include "screens/shell/master_data_preload.h"
#include "screens/shell/navigation.h"

namespace Kiln::Controllers::Main {

void Title::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void Title::OnLoad(Completion completion) {
    // The load runs while the page's object is still inactive.
    StartRoutine(Load(std::move(completion)));
}

Engine::Task<> Title::Load(Completion completion) {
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
        CallIfSet(completion, false);
        co_return;
    }
    _loaded = true;
    Engine::Log::Info(fmt::format("Title: loaded in {:.0f} ms",
                                  (Engine::Time::Current().AppTime() - started) * 1000));
    CallIfSet(completion, true);
}

void Title::Update() {
    if (!_loaded || !Engine::Input::Current().TapOrConfirmWentDown())
        return;
    // Taps while the home page loads would load it again; after a failed load they try again.
    auto* shell = dynamic_cast<Navigation*>(ParentController());
    if (shell && shell->IsLoadingPage())
        return;
    _fxAttacher->Play();
    PresentViewController(Screens::ClassOf(Screens::Home), false, nullptr, nullptr);
}

void Title::OnDidDisappear() {
    if (auto* header = _header.Get())
        header->Show();
}

}  // namespace Kiln::Controllers::Main
