#pragma once
// The script driver's language: one step a line, `#` starts a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln::App {

struct ScriptStep {
    enum class Kind {
        Tap,             // tap HANDLER [N]
        TapAt,           // tap-at X Y
        TapAnywhere,     // tap-anywhere
        Back,            // back
        Wait,            // wait SECONDS
        Away,            // away SECONDS
        Restart,         // restart
        ExpectPage,      // expect-page CLASS
        ExpectDialog,    // expect-dialog CLASS
        ExpectNoDialog,  // expect-no-dialog
        ExpectSave,      // expect-save POINTER VALUE
        ExpectButton,    // expect-button HANDLER
        ExpectNoButton,  // expect-no-button HANDLER
        ExpectText,      // expect-text TEXT
        ExpectTextIn,    // expect-text-in CLASS TEXT
        ExpectLog,       // expect-log TEXT
        SetSave,         // set-save POINTER VALUE
        Screenshot,      // screenshot NAME
        Type,            // type TEXT
        Key,             // key NAME
    };

    Kind kind = Kind::Back;
    int line = 0;
    std::string text;    // handler, class, pointer, text or name
    std::string value;   // the VALUE of expect-save and set-save, the CLASS of expect-text-in
    double number = 0;   // seconds, or X
    double number2 = 0;  // Y
    int index = 1;       // N of tap, counted from 1
    std::string source;  // the line as written, for the report
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;  // "line N: why", one per line that could not be parsed
};

ParsedScript ParseScript(std::string_view text);

}  // namespace Kiln::App
