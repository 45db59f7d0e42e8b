// Every button and toggle in the game's layouts has its sound, or says why it is silent, and
// every sound a layout names exists in the audio sources.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Walks layouts as JSON and collects a line for each button or toggle without a sound or a reason,
// and for each named sound without a file. Problems parses the text and starts Check, which calls
// itself for nested values and reads components through ComponentOf and FieldsOf. The first test
// tries the walk on small layouts with its own styles; the second runs it over the game's layouts
// with the theme's styles. Paths start at the source folder, which therefore has to be there when
// the tests run.
const fs::path Source = KILN_TEST_SOURCE_DIR;

// Returns the first component of that class, or null if there is none. The pointer leads into the
// node itself, so it must not outlive it.
const json* ComponentOf(const json& node, const std::string& cls) {
    if (!node.contains("components") || !node["components"].is_array())
        return nullptr;
    for (const auto& component : node["components"]) {
        if (component.value("class", "") == cls)
            return &component;
    }
    return nullptr;
}

// The theme's styles by name, as the layouts name them.
json ThemeStyles() {
    std::ifstream file(Source / "content/layouts/Theme.json");
    // A missing theme file leaves nothing to parse, and parse then throws, so the test fails
    // instead of running without styles.
    return json::parse(file).value("styles", json::object());
}

// A component's fields as the reader sees them: its style's first, its own over them.
json FieldsOf(const json& component, const json& styles) {
    json fields = json::object();
    if (component.contains("style")) {
        // An unknown style name gives no fields and no error here. An attacher that relies on one
        // is then reported for its empty effect name.
        const json& style = styles.value(component["style"].get<std::string>(), json::object());
        fields.update(style.value("fields", json::object()));
    }
    // Has to come after the style, as update overwrites. With the style "Tap" and its own
    // _isButton false, a component keeps the effect "tap" but is no longer in button mode.
    fields.update(component.value("fields", json::object()));
    return fields;
}

// An empty name counts as missing, which also covers an attacher that names no sound.
bool AudioExists(const std::string& folder, const std::string& name) {
    return !name.empty() && fs::exists(Source / "content/audio" / folder / (name + ".song"));
}

// Problems of one node and its children, by node-name path. Any named object with components or
// children counts as a node, so instanced and nested layouts are walked as well.
void Check(const json& value, const std::string& path, const json& styles,
           std::vector<std::string>& problems) {
    // The items of an array keep the path of their holder, as only named nodes add a part to it.
    if (value.is_array()) {
        for (const auto& item : value)
            Check(item, path, styles, problems);
        return;
    }
    if (!value.is_object())
        return;
    std::string here = path;
    if (value.contains("name") && (value.contains("components") || value.contains("children"))) {
        here = path + "/" + value.value("name", "?");
        // Null means that the node has no such component, while a component without fields gives
        // an empty object. The checks below rely on that difference.
        const auto fieldsOf = [&](const char* cls) {
            const json* component = ComponentOf(value, cls);
            return component ? FieldsOf(*component, styles) : json();
        };
        const json attacher = fieldsOf("Kiln.Sound.SoundFxAttacher");
        const json silent = fieldsOf("Kiln.Sound.SilentButton");
        // An empty or absent reason does not excuse the silence, so such a button gets two lines:
        // one for the reason and one for the missing sound.
        const bool saysWhy = !silent.is_null() && !silent.value("_reason", "").empty();
        if (!silent.is_null() && !saysWhy)
            problems.push_back(here + ": a SilentButton without its _reason");
        // The attacher's mode has to match the control: a toggle whose attacher only has _isButton
        // set is still reported.
        const auto needs = [&](const char* cls, const char* mode) {
            const bool inMode = !attacher.is_null() && attacher.value(mode, false);
            if (ComponentOf(value, cls) && !inMode && !saysWhy) {
                problems.push_back(here + ": " + cls + " without a SoundFxAttacher (" + mode +
                                   ") or a SilentButton saying why");
            }
        };
        needs("Engine.UI.Button", "_isButton");
        needs("Engine.UI.Toggle", "_isToggle");
        // Checked for any attacher, whether or not the node has a button or toggle.
        if (!attacher.is_null() && !AudioExists("SoundFx", attacher.value("_fxName", "")))
            problems.push_back(here + ": no effect SoundFx/" + attacher.value("_fxName", ""));
        if (const json music = fieldsOf("Kiln.Sound.MusicAttacher");
            !music.is_null() && !AudioExists("BGM", music.value("_name", ""))) {
            problems.push_back(here + ": no track BGM/" + music.value("_name", ""));
        }
    }
    // Goes into every key except the components, which are dealt with above, so a layout nested
    // under another key than "children" is reached too.
    for (const auto& [key, child] : value.items()) {
        if (key != "components")
            Check(child, here, styles, problems);
    }
}

std::vector<std::string> Problems(const std::string& text, const json& styles) {
    std::vector<std::string> problems;
    Check(json::parse(text), "", styles, problems);
    return problems;
}

}  // namespace

TEST(LayoutSound, TheCheckFindsSilentButtonsAndMissingSounds) {
    // Puts the components on a node "Ok" below "Root", hence the "/Root/Ok" in the expected lines.
    const auto node = [](const std::string& components) {
        return R"({"root": {"name": "Root", "children": [{"name": "Ok", "components": [)" +
               components + "]}]}}";
    };
    const std::string button = R"({"class": "Engine.UI.Button"})";
    struct Case {
        const char* name;
        std::string layout;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a button with its effect",
         node(button + R"(, {"class": "Kiln.Sound.SoundFxAttacher",
              "fields": {"_fxName": "tap", "_isButton": true}})"),
         {}},
        {"a button without sound",
         node(button),
         {"/Root/Ok: Engine.UI.Button without a SoundFxAttacher (_isButton) or a SilentButton "
          "saying why"}},
        {"an attacher not in button mode",
         node(button +
              R"(, {"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "tap"}})"),
         {"/Root/Ok: Engine.UI.Button without a SoundFxAttacher (_isButton) or a SilentButton "
          "saying why"}},
        {"a silent button that says why",
         node(button + R"(, {"class": "Kiln.Sound.SilentButton",
              "fields": {"_reason": "the screen plays character_tap"}})"),
         {}},
        {"a silent button that does not say why",
         node(button + R"(, {"class": "Kiln.Sound.SilentButton"})"),
         {"/Root/Ok: a SilentButton without its _reason",
          "/Root/Ok: Engine.UI.Button without a SoundFxAttacher (_isButton) or a SilentButton "
          "saying why"}},
        {"a toggle with a button's attacher",
         node(R"({"class": "Engine.UI.Toggle"}, {"class": "Kiln.Sound.SoundFxAttacher",
              "fields": {"_fxName": "switch", "_isButton": true}})"),
         {"/Root/Ok: Engine.UI.Toggle without a SoundFxAttacher (_isToggle) or a SilentButton "
          "saying why"}},
        {"an effect and a track that do not exist",
         node(R"({"class": "Kiln.Sound.SoundFxAttacher", "fields": {"_fxName": "boing"}},
              {"class": "Kiln.Sound.MusicAttacher", "fields": {"_name": "jazz"}})"),
         {"/Root/Ok: no effect SoundFx/boing", "/Root/Ok: no track BGM/jazz"}},
        {"a button whose attacher has its effect and mode from a style",
         node(button + R"(, {"class": "Kiln.Sound.SoundFxAttacher", "style": "Tap"})"),
         {}},
        {"a style's effect that does not exist",
         node(button + R"(, {"class": "Kiln.Sound.SoundFxAttacher", "style": "Boing"})"),
         {"/Root/Ok: no effect SoundFx/boing"}},
        {"a style's mode taken back by the component's own field",
         node(button + R"(, {"class": "Kiln.Sound.SoundFxAttacher", "style": "Tap",
              "fields": {"_isButton": false}})"),
         {"/Root/Ok: Engine.UI.Button without a SoundFxAttacher (_isButton) or a SilentButton "
          "saying why"}},
    };
    // The test's own styles keep these cases independent of the theme. The effects "tap" and
    // "switch" still have to exist among the audio sources.
    const json styles = json::parse(R"({
        "Tap": {"class": "Kiln.Sound.SoundFxAttacher",
                "fields": {"_fxName": "tap", "_isButton": true}},
        "Boing": {"class": "Kiln.Sound.SoundFxAttacher",
                  "fields": {"_fxName": "boing", "_isButton": true}}
    })");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts as well: the reason comes first, then button and toggle, then the
        // effect and the track.
        EXPECT_EQ(Problems(c.layout, styles), c.problems);
    }
}

TEST(LayoutSound, EveryButtonAndToggleOfTheGameSoundsOrSaysWhyNot) {
    const json styles = ThemeStyles();
    const fs::path root = Source / "content/layouts";
    // Theme.json lies in this folder too and is walked like the layouts.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // ADD_FAILURE does not end the test, so one run lists the problems of all layouts. Each
        // problem starts with a slash and so continues the file's path.
        for (const auto& problem : Problems(text.str(), styles))
            ADD_FAILURE() << fs::relative(entry.path(), root).generic_string() << problem;
    }
}
