#pragma once
// The script driver's language: one step a line, `#` starts a comment.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/ui/text_edit.h"

namespace Kiln::App {

struct ScriptStep {
    enum class Kind {
        Tap,                       // tap HANDLER [N]
        TapAt,                     // tap-at X Y
        TapAnywhere,               // tap-anywhere
        Back,                      // back
        Wait,                      // wait SECONDS
        Away,                      // away SECONDS
        Restart,                   // restart
        ExpectPage,                // expect-page CLASS
        ExpectDialog,              // expect-dialog CLASS
        ExpectMusic,               // expect-music TRACK, or none
        ExpectNoDialog,            // expect-no-dialog
        ExpectSave,                // expect-save POINTER VALUE
        ExpectButton,              // expect-button HANDLER
        ExpectNoButton,            // expect-no-button HANDLER
        ExpectText,                // expect-text TEXT
        ExpectTextIn,              // expect-text-in CLASS TEXT
        ExpectTextPart,            // expect-text-part TEXT
        ExpectLog,                 // expect-log TEXT
        SetSave,                   // set-save POINTER VALUE
        Screenshot,                // screenshot NAME
        Drag,                      // drag X1 Y1 X2 Y2 SECONDS
        Wheel,                     // wheel STEPS
        Key,                       // key NAME
        Pad,                       // pad BUTTON
        ExpectPager,               // expect-pager CURRENT TOTAL
        ExpectFocus,               // expect-focus HANDLER or NAME
        ExpectNoLog,               // expect-no-log TEXT
        Type,                      // type TEXT
        Compose,                   // compose TEXT
        CheckScreen,               // check-screen NAME
        OpenPage,                  // open-page SCREEN
        ExpectEveryScreenChecked,  // expect-every-screen-checked
    };

    Kind kind = Kind::Back;
    int line = 0;
    std::string text;    // handler, class, pointer, text or name
    std::string value;   // the VALUE of expect-save and set-save, the CLASS of expect-text-in
    double number = 0;   // seconds, or X
    double number2 = 0;  // Y
    int index = 1;       // N of tap, counted from 1
    std::vector<double> numbers;  // the numbers of drag, wheel and expect-pager, in order
    std::string source;           // the line as written, for the report
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;  // "line N: why", one per line that could not be parsed
};

// Longer waits would run for hours of frames; a longer absence changes nothing the game counts.
inline constexpr double MaxWaitSeconds = 3600;
inline constexpr double MaxAwaySeconds = 10.0 * 366 * 86400;
inline constexpr size_t MaxScriptBytes = 1 << 20;

ParsedScript ParseScript(std::string_view text);
// A key of the `key` step by its name ("PageDown"); Escape is the back key and not one of them.
std::optional<Engine::InputState::Key> KeyByName(std::string_view name);
// A key that edits a focused field (Backspace, Delete, Home, End; Left and Right move its caret).
std::optional<Engine::TextEditKey> EditKeyByName(std::string_view name);
// The text of a script file; none, with the reason in `error`, for anything but a regular file
// of at most MaxScriptBytes (a folder, /dev/zero, a FIFO).
std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error);

}  // namespace Kiln::App
