// The screen list against the build: every built entry has its class registered with its layout,
// the layout is in the assets, and every screen name a layout or a scenario uses is an entry.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/reflect/class_registry.h"
#include "screens/game_classes.h"
#include "screens/screen_list.h"
#include "support/test_context.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
namespace Screens = Kiln::Controllers::Main::Screens;

// A file that cannot be opened gives an empty string, so it adds no names.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every match of the pattern's first group in the files under the folder with that extension,
// as "name (file)".
std::vector<std::pair<std::string, std::string>> NamesUsed(const fs::path& folder,
                                                           const std::string& extension,
                                                           const std::regex& pattern) {
    std::vector<std::pair<std::string, std::string>> used;
    // Walks subfolders too, and throws if the folder does not exist, which fails the test instead
    // of passing with nothing found.
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.path().extension() != extension)
            continue;
        // Kept in a named variable because the regex iterators point into this string while the
        // loop runs.
        const std::string text = Read(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            used.emplace_back((*it)[1], fs::relative(file.path(), folder).string());
    }
    return used;
}

// Mounts the real assets and fills the class registry, which the lookups by name and the layout
// checks read.
class ScreenListTest : public ::testing::Test {
protected:
    ScreenListTest() {
        // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR));
        Kiln::Controllers::Main::RegisterGameClasses();
    }
    TestContext context;
};

// Compares each entry with the registry in both directions, so the built flag can neither run
// ahead of the code nor lag behind it. The messages say which place to edit.
TEST_F(ScreenListTest, EveryBuiltEntryHasItsClassAndLayout) {
    std::set<std::string_view> names;
    for (const Screens::Entry* screen : Screens::All()) {
        SCOPED_TRACE(screen->name);
        // insert reports false in second when the name is already in the set, which is how a
        // double entry shows.
        EXPECT_TRUE(names.insert(screen->name).second) << "listed twice";
        const Engine::ClassInfo* info = Engine::ClassRegistry::FindByName(screen->QualifiedName());
        // An entry not yet built must have no class, and the remaining checks would make no sense
        // for it.
        if (!screen->built) {
            EXPECT_EQ(info, nullptr) << screen->QualifiedName()
                                     << " is registered: mark its entry in "
                                        "src/screens/screen_list.cpp as built";
            continue;
        }
        ASSERT_NE(info, nullptr) << screen->QualifiedName()
                                 << " is not registered: add Engine::RegisterClass<...>(\""
                                 << screen->QualifiedName()
                                 << "\") to its group's Register*Classes()";
        // A class declares either a prefab path or a scene path. A scene named Main is compared as
        // Scenes/Main, and a class with neither gives Scenes/(none), so the failure message shows
        // what is lacking.
        const auto declared = info->PrefabPath() ? *info->PrefabPath()
                                                 : "Scenes/" + info->ScenePath().value_or("(none)");
        EXPECT_EQ(declared, screen->layout)
            << "the class's Bind declares another PrefabPath than its entry in the screen list";
        // The list keeps layouts without their extension, so it is added for the lookup.
        EXPECT_TRUE(Engine::Resources::Exists(std::string(screen->layout) + ".json"))
            << "no layout content/layouts/" << screen->layout
            << ".json: write it from the dialog prefab";
    }
}

// Gathers names from three places and looks up each one. The file is kept beside the name so that
// a failure points to where it is used.
TEST_F(ScreenListTest, EveryScreenNameUsedIsAnEntry) {
    const fs::path source = KILN_TEST_SOURCE_DIR;
    // In the first pattern the quotes carry backslashes because the parameters are JSON stored
    // inside a JSON string. The last one accepts a command only at the start of a line and takes
    // the first word after it.
    std::vector<std::pair<std::string, std::string>> used;
    // A scene's first page, and every screen class a layout names.
    for (auto& found : NamesUsed(source / "content/layouts", ".json",
                                 std::regex(R"re(\\"ControllerName\\":\s*\\"(\w+)\\")re")))
        used.push_back(std::move(found));
    // The closing quote must follow the word directly, so a class in a deeper namespace does not
    // match: Kiln.Controllers.Main.Setting gives Setting.
    for (auto& found : NamesUsed(source / "content/layouts", ".json",
                                 std::regex(R"re("Kiln\.Controllers\.Main\.(\w+)")re"))) {
        // These two are exempt from the lookup, so a layout may name them without an entry in the
        // list.
        if (found.first != "Navigation" && found.first != "NavigationTemplate")
            used.push_back(std::move(found));
    }
    // The pages and dialogs scenarios expect.
    for (auto& found :
         NamesUsed(source / "tests/scenarios", ".kiln",
                   std::regex(R"re((?:^|\n)(?:expect-page|expect-dialog|expect-text-in) (\w+))re")))
        used.push_back(std::move(found));
    // Without this, a pattern or extension that matched nothing would leave the loop below empty
    // and the test would pass unchecked.
    EXPECT_FALSE(used.empty());
    for (const auto& [name, file] : used) {
        EXPECT_NE(Screens::Find(name), nullptr)
            << file << " names the screen '" << name
            << "', which is not in src/screens/screen_list.cpp: add its entry there";
    }
}

}  // namespace
}  // namespace Testing
