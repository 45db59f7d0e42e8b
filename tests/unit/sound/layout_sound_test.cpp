// Every button and toggle in the game's layouts has its sound, or says why it is silent, and
// every sound a layout names exists in the audio sources.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path Source = KILN_TEST_SOURCE_DIR;

const json* ComponentOf(const json& node, const std::string& cls) {
    if (!node.contains("components") || !node["components"].is_array())
        return nullptr;
    for (const auto& component : node["components"]) {
        if (component.value("class", "") == cls)
            return &component;
    }
    return nullptr;
}

bool FieldIs(const json* component, const char* field, bool wanted) {
    return component && component->contains("fields") &&
           (*component)["fields"].value(field, !wanted) == wanted;
}

std::string StringField(const json& component, const char* field) {
    return component.contains("fields") ? component["fields"].value(field, "") : "";
}

bool AudioExists(const std::string& folder, const std::string& name) {
    return !name.empty() && fs::exists(Source / "content/audio" / folder / (name + ".song"));
}

// Problems of one node and its children, by node-name path. Any named object with components or
// children counts as a node, so instanced and nested layouts are walked as well.
void Check(const json& value, const std::string& path, bool buttonsMayBeSilent,
           std::vector<std::string>& problems) {
    if (value.is_array()) {
        for (const auto& item : value)
            Check(item, path, buttonsMayBeSilent, problems);
        return;
    }
    if (!value.is_object())
        return;
    std::string here = path;
    if (value.contains("name") && (value.contains("components") || value.contains("children"))) {
        here = path + "/" + value.value("name", "?");
        const json* attacher = ComponentOf(value, "Kiln.Sound.SoundFxAttacher");
        const json* silent = ComponentOf(value, "Kiln.Sound.SilentButton");
        const bool saysWhy = silent && !StringField(*silent, "_reason").empty();
        if (silent && !saysWhy)
            problems.push_back(here + ": a SilentButton without its _reason");
        const auto needs = [&](const char* cls, const char* mode) {
            if (!buttonsMayBeSilent && ComponentOf(value, cls) && !FieldIs(attacher, mode, true) &&
                !saysWhy) {
                problems.push_back(here + ": " + cls + " without a SoundFxAttacher (" + mode +
                                   ") or a SilentButton saying why");
            }
        };
        needs("Engine.UI.Button", "_isButton");
        needs("Engine.UI.Toggle", "_isToggle");
        if (attacher && !AudioExists("SoundFx", StringField(*attacher, "_fxName")))
            problems.push_back(here + ": no effect SoundFx/" + StringField(*attacher, "_fxName"));
        if (const json* music = ComponentOf(value, "Kiln.Sound.MusicAttacher");
            music && !AudioExists("BGM", StringField(*music, "_name"))) {
            problems.push_back(here + ": no track BGM/" + StringField(*music, "_name"));
        }
    }
    for (const auto& [key, child] : value.items()) {
        if (key != "components")
            Check(child, here, buttonsMayBeSilent, problems);
    }
}

std::vector<std::string> Problems(const std::string& text, bool buttonsMayBeSilent) {
    std::vector<std::string> problems;
    Check(json::parse(text), "", buttonsMayBeSilent, problems);
    return problems;
}

std::set<std::string> PendingLayouts() {
    std::ifstream file(Source / "tests/data/sound/silent_layouts_pending.txt");
    std::set<std::string> pending;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#')
            pending.insert(line);
    }
    return pending;
}

}  // namespace

TEST(LayoutSound, TheCheckFindsSilentButtonsAndMissingSounds) {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Problems(c.layout, false), c.problems);
    }
}

TEST(LayoutSound, EveryLayoutSoundsItsButtonsOrIsStillPendingTheSweep) {
    const auto pending = PendingLayouts();
    const fs::path root = Source / "content/layouts";
    size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const bool isPending = pending.contains(name);
        for (const auto& problem : Problems(text.str(), isPending))
            ADD_FAILURE() << name << problem;
        checked += !isPending;
    }
    std::cout << checked << " layouts checked in full, " << pending.size()
              << " waiting for their sounds (tests/data/sound/silent_layouts_pending.txt)\n";
}
