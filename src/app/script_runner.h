#pragma once
// Runs a script against a headless game, one step after another, printing one line per step
// and a closing "N passed, M failed".

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/game_session.h"
#include "app/script.h"
#include "engine/backends/sdl/virtual_gamepad.h"
#include "engine/core/headless_runner.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_renderer.h"

namespace Kiln::App {

class ScriptRunner {
public:
    ScriptRunner(GameSession& session, Engine::HeadlessRunner& frames,
                 Engine::CanvasRenderer* canvas, std::filesystem::path screenshotDir);

    // The number of failed steps, lines that could not be parsed included.
    int Run(const ParsedScript& script, std::ostream& out);

    struct Outcome {
        bool ok;
        std::string detail;
    };
    // One step, as a line of a script runs it (the autoplayer plays through these too).
    Outcome Execute(const ScriptStep& step);

private:
    Outcome Tap(const ScriptStep& step);
    Outcome TapAt(Engine::Vector2 point);
    Outcome ExpectButton(const ScriptStep& step, bool wanted);
    Outcome ExpectSave(const ScriptStep& step);
    Outcome SetSave(const ScriptStep& step);
    Outcome Screenshot(const ScriptStep& step);
    Outcome Drag(const ScriptStep& step);
    Outcome Wheel(const ScriptStep& step);
    Outcome Key(const ScriptStep& step);
    Outcome ExpectPager(const ScriptStep& step);
    Outcome ExpectFocus(const ScriptStep& step);
    Outcome Pad(const ScriptStep& step);
    Outcome Type(const ScriptStep& step);
    Outcome Compose(const ScriptStep& step);
    Outcome CheckScreen(const ScriptStep& step);
    Outcome OpenPage(const ScriptStep& step);
    Outcome ExpectEveryScreenChecked() const;
    void Away(double seconds);

    GameSession& _session;
    Engine::HeadlessRunner& _frames;
    Engine::CanvasRenderer* _canvas;
    std::filesystem::path _screenshotDir;
    Engine::LogCapture _log;
    // The log lines a check-screen has already looked at.
    size_t _logLinesChecked = 0;
    // The screen-list entries that were open at a check-screen.
    std::set<std::string, std::less<>> _checkedScreens;
    // Attached at the first pad step.
    std::unique_ptr<Engine::Sdl::VirtualGamepad> _pad;
};

}  // namespace Kiln::App
