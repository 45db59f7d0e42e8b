/*
 * Turns the text of a script into typed steps, one step to a line. A table gives each step name
 * its kind and the shape of its arguments, and that shape picks the reader that fills the step or
 * returns an error text, where an empty text means success. The readers share one way of working:
 * they take words off the front of a view of the line and then check that nothing is left over.
 * ReadScriptFile loads the text with a size limit, ParseScript splits it into lines and gathers
 * steps and errors, and the key lookups serve both the argument check and callers outside.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/backends/sdl/virtual_gamepad.h"

namespace Kiln::App {

namespace {

using Kind = ScriptStep::Kind;

// What follows the step's name on its line.
enum class Arguments {
    None,
    Word,
    WordAndIndex,
    Rest,
    WaitSeconds,
    AwaySeconds,
    TwoNumbers,
    WordAndRest,
    ScopeAndRest,
    DragMove,     // X1 Y1 X2 Y2 SECONDS
    WheelSteps,   // a whole number, either sign
    KeyName,      // one of KeyNames()
    PadButton,    // one of the virtual gamepad's button names
    PagerCounts,  // CURRENT TOTAL, whole numbers
};

// What a step name stands for: the kind stored in the step, and the shape that tells ReadArguments
// how to read the remainder of the line.
struct Grammar {
    Kind kind;
    Arguments arguments;
};

// Built on the first call and shared after that. The transparent comparator std::less<> lets find
// take a string_view without making a string of it.
const std::map<std::string, Grammar, std::less<>>& Steps() {
    static const std::map<std::string, Grammar, std::less<>> steps = {
        {"tap", {Kind::Tap, Arguments::WordAndIndex}},
        {"tap-at", {Kind::TapAt, Arguments::TwoNumbers}},
        {"tap-anywhere", {Kind::TapAnywhere, Arguments::None}},
        {"back", {Kind::Back, Arguments::None}},
        {"wait", {Kind::Wait, Arguments::WaitSeconds}},
        {"away", {Kind::Away, Arguments::AwaySeconds}},
        {"restart", {Kind::Restart, Arguments::None}},
        {"expect-page", {Kind::ExpectPage, Arguments::Word}},
        {"expect-dialog", {Kind::ExpectDialog, Arguments::Word}},
        {"expect-music", {Kind::ExpectMusic, Arguments::Word}},
        {"expect-no-dialog", {Kind::ExpectNoDialog, Arguments::None}},
        {"expect-save", {Kind::ExpectSave, Arguments::WordAndRest}},
        {"expect-button", {Kind::ExpectButton, Arguments::Word}},
        {"expect-no-button", {Kind::ExpectNoButton, Arguments::Word}},
        {"expect-text", {Kind::ExpectText, Arguments::Rest}},
        {"expect-text-in", {Kind::ExpectTextIn, Arguments::ScopeAndRest}},
        {"expect-text-part", {Kind::ExpectTextPart, Arguments::Rest}},
        {"expect-log", {Kind::ExpectLog, Arguments::Rest}},
        {"set-save", {Kind::SetSave, Arguments::WordAndRest}},
        {"screenshot", {Kind::Screenshot, Arguments::Word}},
        {"drag", {Kind::Drag, Arguments::DragMove}},
        {"wheel", {Kind::Wheel, Arguments::WheelSteps}},
        {"key", {Kind::Key, Arguments::KeyName}},
        {"pad", {Kind::Pad, Arguments::PadButton}},
        {"expect-pager", {Kind::ExpectPager, Arguments::PagerCounts}},
        {"expect-focus", {Kind::ExpectFocus, Arguments::Word}},
        {"expect-no-log", {Kind::ExpectNoLog, Arguments::Rest}},
        {"type", {Kind::Type, Arguments::Rest}},
        {"compose", {Kind::Compose, Arguments::Rest}},
        {"check-screen", {Kind::CheckScreen, Arguments::Word}},
        {"open-page", {Kind::OpenPage, Arguments::Word}},
        {"expect-every-screen-checked", {Kind::ExpectEveryScreenChecked, Arguments::None}},
    };
    return steps;
}

// Counting "\r" as blank lets scripts with Windows line ends parse, since ParseScript splits at
// "\n" alone and leaves the "\r" on the line.
std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // With no blank left, end is npos: substr then takes everything as the word and rest becomes
    // empty. For "Shop 2" the word is "Shop" and rest is "2"; a second call gives "2", a third an
    // empty word. Callers take an empty word to mean a missing argument.
    const auto end = rest.find_first_of(" \t");
    const auto word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    return word;
}

// Finite numbers only: from_chars reads "inf" and "nan" too.
bool ToNumber(std::string_view word, double& number) {
    const auto* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The pointer must have reached the end of the word, or "3x" would pass as 3. A refused word
    // may still have changed number, so callers must not use it after false.
    return !word.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

// A whole number that fits an int: comparing a double with its int cast is only defined then.
bool IsWholeInt(double number) {
    // The range tests come first and also keep out values an int cast could not hold; trunc then
    // refuses fractions such as 2.5.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() &&
           number == std::trunc(number);
}

// The limit is inclusive, and the error text quotes it.
std::string ReadSeconds(std::string_view rest, ScriptStep& step, double limit) {
    // The order matters: NextWord shortens rest before the last test looks at it, so "5 6" leaves
    // "6" and is refused.
    if (!ToNumber(NextWord(rest), step.number) || step.number < 0 || step.number > limit ||
        !rest.empty())
        return fmt::format("needs one number of seconds, from 0 to {}", limit);
    return "";
}

// Reads exactly `count` numbers into the step; whole numbers only when asked.
bool ReadNumbers(std::string_view rest, size_t count, bool whole, ScriptStep& step) {
    // Reads to the end of the line rather than stopping at count, so a surplus number makes the
    // size differ and fails the step. It appends, so step.numbers must be empty on entry, and a
    // failure can leave some numbers behind.
    while (!rest.empty()) {
        double number = 0;
        if (!ToNumber(NextWord(rest), number) || (whole && !IsWholeInt(number)))
            return false;
        step.numbers.push_back(number);
    }
    return step.numbers.size() == count;
}

// The arguments of the pager and pointer steps.
std::string ReadPagerArguments(Arguments arguments, std::string_view rest, ScriptStep& step) {
    switch (arguments) {
        case Arguments::DragMove:
            // ReadNumbers must succeed before numbers[4] is looked at, because only then are there
            // five entries. The fifth is the duration and shares its limit with the wait step.
            if (!ReadNumbers(rest, 5, false, step) || step.numbers[4] < 0 ||
                step.numbers[4] > MaxWaitSeconds)
                return fmt::format("needs X1 Y1 X2 Y2 and a number of seconds, from 0 to {}",
                                   MaxWaitSeconds);
            return "";
        case Arguments::WheelSteps:
            if (!ReadNumbers(rest, 1, true, step) || step.numbers[0] == 0)
                return "needs a whole number of steps other than 0";
            return "";
        case Arguments::KeyName:
            step.text = NextWord(rest);
            // Escape is in neither key table, so it is accepted by name here. The error text lists
            // the names by hand and has to follow any change to the two tables.
            if (!KeyByName(step.text) && !EditKeyByName(step.text) && step.text != "Escape")
                return "needs a key: Left, Right, Up, Down, PageUp, PageDown, Return, Space, Tab, "
                       "Shift+Tab, Backspace, Delete, Home, End or Escape";
            return rest.empty() ? "" : "takes one key";
        case Arguments::PadButton: {
            step.text = NextWord(rest);
            // The names come from the virtual gamepad itself, and the error text is joined from
            // the same list, so the two cannot drift apart.
            const auto& names = Engine::Sdl::VirtualGamepad::ButtonNames();
            if (std::find(names.begin(), names.end(), step.text) == names.end())
                return fmt::format("needs a button: {}", fmt::join(names, ", "));
            return rest.empty() ? "" : "takes one button";
        }
        case Arguments::PagerCounts:
            if (!ReadNumbers(rest, 2, true, step) || step.numbers[0] < 1 || step.numbers[1] < 0)
                return "needs the current page (from 1) and the total";
            return "";
        // A new Arguments value needs a case here or in ReadArguments; one that reaches this line
        // is accepted without its arguments being read.
        default:
            return "";
    }
}

// Fills the step's arguments; an error text when the line does not fit the step.
std::string ReadArguments(Arguments arguments, std::string_view rest, ScriptStep& step) {
    switch (arguments) {
        case Arguments::None:
            return rest.empty() ? "" : "takes no arguments";
        case Arguments::Word:
            step.text = NextWord(rest);
            if (step.text.empty())
                return "needs a name";
            return rest.empty() ? "" : "takes one name";
        case Arguments::WordAndIndex: {
            step.text = NextWord(rest);
            if (step.text.empty())
                return "needs a handler name";
            // The button number is optional; without it step.index keeps the value it had.
            if (rest.empty())
                return "";
            double index = 0;
            // IsWholeInt has to pass before the cast below, which is undefined for a double
            // outside the int range. "2" gives index 2, while "0", "1.5" and "2 3" are refused.
            if (!ToNumber(NextWord(rest), index) || index < 1 || !IsWholeInt(index) ||
                !rest.empty())
                return "the button number must be a whole number from 1";
            step.index = static_cast<int>(index);
            return "";
        }
        case Arguments::Rest:
            // The text runs to the end of the line, so inner blanks stay as written; those at its
            // ends were trimmed before.
            step.text = rest;
            return step.text.empty() ? "needs a text" : "";
        case Arguments::WaitSeconds:
            return ReadSeconds(rest, step, MaxWaitSeconds);
        case Arguments::AwaySeconds:
            return ReadSeconds(rest, step, MaxAwaySeconds);
        case Arguments::TwoNumbers:
            // The operands of || run from left to right, so the first word is X and the second Y.
            if (!ToNumber(NextWord(rest), step.number) || !ToNumber(NextWord(rest), step.number2) ||
                !rest.empty())
                return "needs two numbers, X and Y";
            return "";
        case Arguments::WordAndRest:
            // The pointer goes to text and the remainder, blanks included, to value: "/a/b 1 2"
            // gives "/a/b" and "1 2".
            step.text = NextWord(rest);
            step.value = rest;
            if (step.text.empty() || step.text[0] != '/')
                return "needs a JSON pointer such as /_playerParameter/_level";
            return step.value.empty() ? "needs a value after the pointer" : "";
        case Arguments::ScopeAndRest:
            // Here the first word goes to value and the remainder to text, the reverse of
            // WordAndRest, so the text looked for sits in the same field as in the Rest steps.
            step.value = NextWord(rest);
            step.text = rest;
            if (step.value.empty())
                return "needs the class of a dialog or page";
            return step.text.empty() ? "needs a text after the class" : "";
        default:
            return ReadPagerArguments(arguments, rest, step);
    }
    return "";
}

}  // namespace

// Names match exactly, including case; an unknown one gives nullopt.
std::optional<Engine::InputState::Key> KeyByName(std::string_view name) {
    using Key = Engine::InputState::Key;
    static const std::map<std::string, Key, std::less<>> keys = {
        {"Left", Key::Left},         {"Right", Key::Right},   {"Up", Key::Up},
        {"Down", Key::Down},         {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
        {"Return", Key::Return},     {"Space", Key::Space},   {"Tab", Key::Tab},
        {"Shift+Tab", Key::BackTab},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        return std::nullopt;
    return found->second;
}

// Left and Right are in this table and in KeyByName's, so a caller that handles both kinds of key
// must decide which lookup goes first.
std::optional<Engine::TextEditKey> EditKeyByName(std::string_view name) {
    using Edit = Engine::TextEditKey;
    static const std::map<std::string, Edit, std::less<>> keys = {
        {"Backspace", Edit::Backspace}, {"Delete", Edit::Delete}, {"Left", Edit::Left},
        {"Right", Edit::Right},         {"Home", Edit::Home},     {"End", Edit::End},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error) {
    std::error_code fsError;
    const auto status = std::filesystem::status(file, fsError);
    // Refuses directories and missing paths before a stream is opened on them.
    if (fsError || !std::filesystem::is_regular_file(status)) {
        error = fmt::format("The script {} is not a readable file", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit, so that the read tells the two cases apart: a file of exactly
    // MaxScriptBytes runs into its end and sets eof, while one a byte longer fills the buffer
    // without reaching eof and is refused.
    std::string text(MaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || !in.eof()) {
        error = in.bad() ? fmt::format("Cannot read the script {}", file.string())
                         : fmt::format("The script {} is larger than {} bytes", file.string(),
                                       MaxScriptBytes);
        return std::nullopt;
    }
    // Cuts off the zero bytes the buffer was filled with beyond what was read.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// A bad line adds an error and no step, and parsing goes on, so one run reports all the bad lines.
// Steps keep the order of their lines.
ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int lineNumber = 0;
    // The last line sets start to size + 1, which ends the loop. "back\n" has size 5: the first
    // pass moves start to 5, the second sees an empty line and moves it to 6.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the numbers in errors match the
        // file.
        ++lineNumber;
        // A "#" starts a comment only at the front of a line; further on it is part of the
        // arguments.
        if (line.empty() || line[0] == '#')
            continue;
        std::string_view rest = line;
        const std::string_view name = NextWord(rest);
        const auto grammar = Steps().find(name);
        if (grammar == Steps().end()) {
            script.errors.push_back(fmt::format("line {}: unknown step \"{}\"", lineNumber, name));
            continue;
        }
        ScriptStep step;
        step.kind = grammar->second.kind;
        step.line = lineNumber;
        step.source = line;
        // On an error the step may be half filled, so it is dropped here and never reaches the
        // list.
        if (auto error = ReadArguments(grammar->second.arguments, rest, step); !error.empty()) {
            script.errors.push_back(fmt::format("line {}: {} {}", lineNumber, name, error));
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace Kiln::App
