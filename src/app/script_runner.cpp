/*
 * Plays parsed script steps against a game session and gives each a pass or fail with a short
 * detail. Run reports the parse errors first, then sends the steps in order through Execute, which
 * picks the handler by kind. Input steps feed the shared input objects and then run frames so that
 * the game can react; expectation steps read the world, the stored save, the log or the focus and
 * run no frames. The save, the log mark and the set of checked screens carry over between steps,
 * so a step's result can depend on those before it.
 */
#include "app/script_runner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/game_probe.h"
#include "app/screen_check.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/canvas_viewport.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/text_input.h"
#include "screens/screen_list.h"
#include "screens/shell/navigation.h"
#include "sound/music_manager.h"
#include "state/game_data.h"
#include "widgets/pager_input.h"
#include "widgets/scroll_page.h"

namespace Kiln::App {

namespace {

using Json = nlohmann::json;
using Kind = ScriptStep::Kind;

// A frame or two lets a press, a release or a key reach the event system and its handlers.
constexpr int kSettleFrames = 2;

// The value as JSON when it reads as JSON, else as a plain string.
Json ValueOf(const std::string& text) {
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing. So
    // 12 becomes a number and true a boolean, while abc stays a string; a string of digits has to
    // be written with its quotes, "12".
    auto value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined.empty() ? "none" : joined;
}

}  // namespace

// The session and the frame runner are held by reference and the canvas by plain pointer, so all
// three must outlive the runner. The canvas may be null: only screenshot steps need it, and they
// then fail with "no renderer".
ScriptRunner::ScriptRunner(GameSession& session, Engine::HeadlessRunner& frames,
                           Engine::CanvasRenderer* canvas, std::filesystem::path screenshotDir)
    : _session(session),
      _frames(frames),
      _canvas(canvas),
      _screenshotDir(std::move(screenshotDir)) {}

// Parse errors count as failures from the start, but the steps that did parse still run, and a
// failed step does not stop the ones after it. With 2 parse errors and 5 steps of which 1 fails,
// the last line reads "4 passed, 3 failed" and 3 is returned.
int ScriptRunner::Run(const ParsedScript& script, std::ostream& out) {
    int passed = 0;
    int failed = static_cast<int>(script.errors.size());
    for (const auto& error : script.errors)
        out << "FAIL " << error << '\n';
    for (const auto& step : script.steps) {
        const Outcome outcome = Execute(step);
        (outcome.ok ? passed : failed) += 1;
        out << (outcome.ok ? "ok   " : "FAIL ") << "line " << step.line << ": " << step.source;
        if (!outcome.detail.empty())
            out << " (" << outcome.detail << ")";
        // Flushed after each step, so the lines of finished steps are already out if a later one
        // hangs or crashes.
        out << '\n' << std::flush;
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed;
}

// The switch has no default label, which lets a compiler warn when a new kind has no case; the
// return after it answers for a value outside the enum.
ScriptRunner::Outcome ScriptRunner::Execute(const ScriptStep& step) {
    auto& world = _session.World();
    switch (step.kind) {
        case Kind::Tap:
            return Tap(step);
        case Kind::TapAt:
            return TapAt({static_cast<float>(step.number), static_cast<float>(step.number2)});
        case Kind::TapAnywhere:
            return TapAt({Engine::CanvasViewport::ReferenceWidth / 2,
                          Engine::CanvasViewport::ReferenceHeight / 2});
        case Kind::Back:
            Engine::Input::Current().BackPressed();
            _frames.RunFrames(kSettleFrames);
            return {true, ""};
        case Kind::Wait:
            _frames.RunFor(step.number, Engine::HeadlessRunner::Frames::SkipIdle);
            return {true, ""};
        case Kind::Away:
            Away(step.number);
            return {true, ""};
        case Kind::Restart:
            // A restart is an absence of zero seconds: the same stop and start, with the wall
            // clock left where it is.
            Away(0);
            return {true, ""};
        case Kind::ExpectPage: {
            const auto page = GameProbe::CurrentPage(world);
            // An empty optional equals no string, so with no current page this fails whatever
            // class the step names; "none" appears only in the detail.
            return {page == step.text, "page is " + page.value_or("none")};
        }
        case Kind::ExpectDialog: {
            const auto dialogs = GameProbe::OpenDialogs(world);
            const bool open = std::find(dialogs.begin(), dialogs.end(), step.text) != dialogs.end();
            return {open, "open dialogs: " + Join(dialogs)};
        }
        case Kind::ExpectMusic: {
            auto* music = Engine::Container::App().Get<Kiln::Sound::MusicManager>();
            // A missing music manager and an empty track name both turn into "none", so
            // `expect-music none` passes in either case.
            const std::string track = music ? music->PlayingTrack() : std::string();
            const std::string shown = track.empty() ? "none" : track;
            return {shown == step.text, "music: " + shown};
        }
        case Kind::ExpectNoDialog: {
            const auto dialogs = GameProbe::OpenDialogs(world);
            return {dialogs.empty(), "open dialogs: " + Join(dialogs)};
        }
        case Kind::ExpectSave:
            return ExpectSave(step);
        case Kind::SetSave:
            return SetSave(step);
        case Kind::ExpectButton:
            return ExpectButton(step, true);
        case Kind::ExpectNoButton:
            return ExpectButton(step, false);
        case Kind::ExpectText:
            return {GameProbe::ShowsText(world, step.text), ""};
        case Kind::ExpectTextIn: {
            // The step has to end here when the class is not open: a null scope is what the
            // expect-text-part case passes for a search without one, so the text could otherwise
            // be matched elsewhere.
            const auto* scope = GameProbe::ScreenObject(world, step.value);
            if (!scope)
                return {false, "no open " + step.value};
            return {GameProbe::ShowsText(world, step.text, scope), ""};
        }
        case Kind::ExpectTextPart:
            return {GameProbe::ShowsText(world, step.text, nullptr, GameProbe::TextMatch::Part),
                    ""};
        case Kind::ExpectLog:
            return {_log.Contains(step.text), ""};
        case Kind::Screenshot:
            return Screenshot(step);
        case Kind::Drag:
            return Drag(step);
        case Kind::Wheel:
            return Wheel(step);
        case Kind::Key:
            return Key(step);
        case Kind::ExpectPager:
            return ExpectPager(step);
        case Kind::ExpectFocus:
            return ExpectFocus(step);
        case Kind::Pad:
            return Pad(step);
        case Kind::ExpectNoLog:
            return {!_log.Contains(step.text), ""};
        case Kind::Type:
            return Type(step);
        case Kind::Compose:
            return Compose(step);
        case Kind::CheckScreen:
            return CheckScreen(step);
        case Kind::OpenPage:
            return OpenPage(step);
        case Kind::ExpectEveryScreenChecked:
            return ExpectEveryScreenChecked();
    }
    return {false, "unknown step"};
}

// The index counts from 1 in the order the probe lists the buttons: `tap HANDLER 2` needs at least
// two of them and presses buttons[1]. The size is compared first so that the lookup stays within
// the list.
ScriptRunner::Outcome ScriptRunner::Tap(const ScriptStep& step) {
    const auto buttons = GameProbe::ButtonsBoundTo(_session.World(), step.text);
    if (static_cast<int>(buttons.size()) < step.index)
        return {false, fmt::format("{} visible button(s) bound to {}", buttons.size(), step.text)};
    return TapAt(buttons[static_cast<size_t>(step.index - 1)]);
}

// Down and up on the same spot, a frame apart, as a finger would. The spot is reported, so a
// run in the real window can press the same canvas point.
ScriptRunner::Outcome ScriptRunner::TapAt(Engine::Vector2 point) {
    Engine::Input::Current().PointerPressed(point);
    _frames.RunFrames(1);
    Engine::Input::Current().PointerReleased(point);
    _frames.RunFrames(kSettleFrames);
    return {true, fmt::format("at {}, {}", point.x, point.y)};
}

// Serves both expect-button and expect-no-button: the step passes when "at least one" agrees with
// `wanted`. Three buttons pass with true, none passes with false.
ScriptRunner::Outcome ScriptRunner::ExpectButton(const ScriptStep& step, bool wanted) {
    const size_t count = GameProbe::ButtonsBoundTo(_session.World(), step.text).size();
    return {(count > 0) == wanted, fmt::format("{} visible button(s)", count)};
}

// The game is closed for `seconds` of wall-clock time, then started again on the same data.
void ScriptRunner::Away(double seconds) {
    // The order matters: the clock moves while the session is stopped, so the seconds count as
    // time away and the new start already sees the later time.
    _session.Stop();
    _frames.Clock().AdvanceWallClock(seconds);
    _session.Start();
    _frames.RunFrames(1);
}

// The try block spans the whole function because the JSON pointer comes from the script: one that
// is not empty and does not begin with a slash throws when it is built, and this turns it into a
// failed step instead of ending the run.
ScriptRunner::Outcome ScriptRunner::ExpectSave(const ScriptStep& step) try {
    // Reads the preference store, not the live game, so a change the game has not yet stored is
    // not seen here.
    const auto text = Engine::Preferences::Current().GetString(SaveData::GameData::SaveKey);
    const auto document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return {false, "no readable stored document"};
    const Json::json_pointer pointer(step.text);
    if (!document.contains(pointer))
        return {false, "the document has no " + step.text};
    const Json& found = document.at(pointer);
    // Compared as JSON values, not as text: a stored 12 matches VALUE 12 but not the quoted "12",
    // and spacing in the stored document makes no difference.
    return {found == ValueOf(step.value), "stored " + found.dump()};
} catch (const Json::exception& error) {
    return {false, error.what()};
}

ScriptRunner::Outcome ScriptRunner::SetSave(const ScriptStep& step) try {
    auto& store = Engine::Preferences::Current();
    const auto text = store.GetString(SaveData::GameData::SaveKey);
    // With nothing stored yet the edit starts from an empty object, whereas ExpectSave fails on an
    // empty store. Text that does not parse is left untouched and the step fails.
    auto document = text.empty() ? Json::object() : Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return {false, "no readable stored document"};
    // Indexing by pointer creates what is missing on the way, so /a/b set to 5 in an empty object
    // gives {"a":{"b":5}}. A path that cannot be followed, such as a key below a number, throws
    // and is caught below.
    document[Json::json_pointer(step.text)] = ValueOf(step.value);
    const bool written = store.SetString(SaveData::GameData::SaveKey, document.dump());
    return {written, written ? "takes effect at the next restart" : "the store refused the write"};
} catch (const Json::exception& error) {
    return {false, error.what()};
}

// As the window delivers it: text reaches only a field that has asked for text input.
ScriptRunner::Outcome ScriptRunner::Type(const ScriptStep& step) {
    auto& input = Engine::TextInput::Current();
    if (!input.wanted)
        return {false, "no text field is focused"};
    input.Type(step.text);
    // Typed text is final, so a composition left by an earlier compose step is cleared before the
    // frames run.
    input.ClearComposition();
    _frames.RunFrames(kSettleFrames);
    return {true, ""};
}

// As the input method's editing events give it: the text being composed, its caret at the end.
ScriptRunner::Outcome ScriptRunner::Compose(const ScriptStep& step) {
    auto& input = Engine::TextInput::Current();
    if (!input.wanted)
        return {false, "no text field is focused"};
    input.SetComposition(step.text, -1);
    _frames.RunFrames(kSettleFrames);
    return {true, ""};
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptStep& step) {
    if (!_canvas)
        return {false, "no renderer"};
    // The step gives the name without its extension: `screenshot home` writes home.png in the
    // screenshot folder.
    const auto file = _screenshotDir / (step.text + ".png");
    // The folder itself may be made, never missing parents: a mistyped path is told, not built.
    if (::mkdir(_screenshotDir.c_str(), 0755) != 0 && errno != EEXIST)
        return {false, fmt::format("cannot make the folder {}: {}", _screenshotDir.string(),
                                   std::strerror(errno))};
    const bool saved = _canvas->CaptureLatest(file);
    return {saved, file.string()};
}

}  // namespace Kiln::App

namespace Kiln::App {

// Press, a move on every frame of that time (at least one), release: slow drags and flicks.
ScriptRunner::Outcome ScriptRunner::Drag(const ScriptStep& step) {
    // Expects five numbers in the order X1 Y1 X2 Y2 SECONDS.
    const Engine::Vector2 from{static_cast<float>(step.numbers[0]),
                               static_cast<float>(step.numbers[1])};
    const Engine::Vector2 to{static_cast<float>(step.numbers[2]),
                             static_cast<float>(step.numbers[3])};
    // Seconds become frames at 60 a second: 0.5 gives 30, and 0 is raised to 1 so that the pointer
    // still moves before the release.
    const int frames = std::max(1, static_cast<int>(std::lround(step.numbers[4] * 60)));
    auto& input = Engine::Input::Current();
    input.PointerPressed(from);
    _frames.RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last t exactly 1, so the final move reaches the end point
        // before the release: 4 frames give 0.25, 0.5, 0.75 and 1. The division has to be in
        // float, as whole numbers would give 0 until the last frame.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.PointerMoved(from + (to - from) * t);
        _frames.RunFrames(1);
    }
    input.PointerReleased(to);
    _frames.RunFrames(kSettleFrames);
    return {true, fmt::format("{} frames", frames)};
}

ScriptRunner::Outcome ScriptRunner::Wheel(const ScriptStep& step) {
    auto& input = Engine::Input::Current();
    input.WheelScrolled(static_cast<float>(step.numbers[0]));
    _frames.RunFrames(kSettleFrames);
    // The step names no place, so the pointer position is reported to show where the wheel was
    // turned.
    const auto at = input.PointerPosition();
    return {true, fmt::format("at {}, {}", at.x, at.y)};
}

ScriptRunner::Outcome ScriptRunner::Key(const ScriptStep& step) {
    // A focused field takes Return and the editing keys as the window's text input delivers
    // them; without one, Return and the arrows go to the game like the other keys and the
    // editing keys do nothing.
    auto& input = Engine::TextInput::Current();
    const auto edit = EditKeyByName(step.text);
    // Escape is tested first, so it acts as the `back` step does even while a text field is
    // focused.
    if (step.text == "Escape") {
        Engine::Input::Current().BackPressed();
    } else if (edit && input.wanted) {
        input.Press(*edit);
    } else if (const auto key = KeyByName(step.text)) {
        if (*key == Engine::InputState::Key::Return && input.wanted)
            input.submitted = true;
        else if (*key == Engine::InputState::Key::Space && input.wanted)
            input.Type(" ");
        else
            Engine::Input::Current().KeyPressed(*key);
    }
    _frames.RunFrames(kSettleFrames);
    return {true, ""};
}

ScriptRunner::Outcome ScriptRunner::Pad(const ScriptStep& step) {
    // The gamepad is kept for later steps once attached. A failed attach leaves the pointer null,
    // so the next pad step tries again.
    if (!_pad)
        _pad = Engine::Sdl::VirtualGamepad::Attach();
    if (!_pad)
        return {false, "no virtual gamepad"};
    const bool pressed = _pad->Press(step.text, Engine::Input::Current());
    _frames.RunFrames(kSettleFrames);
    return {pressed, ""};
}

ScriptRunner::Outcome ScriptRunner::ExpectFocus(const ScriptStep& step) {
    const auto& navigator = Engine::FocusNavigator::Current();
    const Engine::SceneObject* focused = navigator.Focused();
    // Focus with its ring hidden counts as no focus, because the step checks what a player would
    // see.
    if (!focused || !navigator.RingShown())
        return {false, "no focus is shown"};
    const auto* button = focused->GetComponent<Engine::Button>();
    // A focused object without a button has no handlers and can then be matched only by its name.
    const auto handlers = button ? button->onClick.Handlers() : std::vector<std::string_view>{};
    const bool ok = focused->Name() == step.text ||
                    std::find(handlers.begin(), handlers.end(), step.text) != handlers.end();
    return {ok, fmt::format("focus on {} ({})", focused->Name(), fmt::join(handlers, ", "))};
}

ScriptRunner::Outcome ScriptRunner::ExpectPager(const ScriptStep& step) {
    auto* pager = Kiln::Utility::UI::PagerInput::Topmost(_session.World());
    if (!pager)
        return {false, "no pager can be reached"};
    // The pager counts pages from 0 and the script from 1: Page() of 0 with a PageSize() of 3
    // satisfies `expect-pager 1 3`.
    const int current = pager->Page() + 1;
    const int total = pager->PageSize();
    const bool ok =
        current == static_cast<int>(step.numbers[0]) && total == static_cast<int>(step.numbers[1]);
    return {ok, fmt::format("page {} of {}", current, total)};
}

}  // namespace Kiln::App

namespace Kiln::App {

namespace Screens = Controllers::Main::Screens;

// The step's name only labels the report; it is not compared with the screens that are open.
ScriptRunner::Outcome ScriptRunner::CheckScreen(const ScriptStep& step) {
    auto& world = _session.World();
    std::vector<std::string> errors;
    const auto& lines = _log.Lines();
    // Starts where the previous check stopped, so each logged error is charged to one check. If
    // the first check sees 5 lines, it reads 0 to 4 and the next begins at 5.
    for (size_t k = _logLinesChecked; k < lines.size(); ++k) {
        if (lines[k].level == Engine::LogLevel::Error)
            errors.push_back(lines[k].text);
    }
    _logLinesChecked = lines.size();
    std::vector<std::string> open;
    for (const Screens::Entry* entry : Screens::All()) {
        if (entry->built && Screens::IsActive(*entry)) {
            // Recorded before the findings are known, so a screen counts as checked even when its
            // check fails.
            _checkedScreens.emplace(entry->name);
            open.emplace_back(entry->name);
        }
    }
    const auto findings = ScreenCheck::Findings(world, errors);
    std::string detail = step.text + " (" + Join(open) + ")";
    for (const auto& finding : findings)
        detail += "; " + finding;
    return {findings.empty(), detail};
}

// For pages no button of the game leads to (the debug pages): opened as a button would.
ScriptRunner::Outcome ScriptRunner::OpenPage(const ScriptStep& step) {
    const Screens::Entry* entry = Screens::Find(step.text);
    if (!entry)
        return {false, "no screen " + step.text + " in the screen list"};
    auto* shell = _session.World().FindAny<Controllers::Main::Navigation>();
    if (!shell || !shell->nav)
        return {false, "no shell"};
    // Success means that the page was asked for; an expect-page or check-screen step has to
    // confirm that it opened.
    shell->nav->PresentNewViewController(Screens::ClassOf(*entry), true, nullptr, nullptr);
    _frames.RunFrames(kSettleFrames);
    return {true, ""};
}

// Belongs after the check-screen steps, whose recorded names it compares with the built entries of
// the screen list. The names live in the runner, so a restart or absence of the game does not
// clear them.
ScriptRunner::Outcome ScriptRunner::ExpectEveryScreenChecked() const {
    std::vector<std::string> missing;
    for (const Screens::Entry* entry : Screens::All()) {
        if (entry->built && !_checkedScreens.contains(entry->name))
            missing.emplace_back(entry->name);
    }
    return {missing.empty(), "not checked: " + Join(missing)};
}

}  // namespace Kiln::App
