// The screens against the build: every id of the ids header is registered as a page or a dialog
// as it is declared, its layout is in the assets, and every screen name a layout or a scenario
// uses is registered.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/reflect/class_registry.h"
#include "screens/game_classes.h"
#include "screens/screen_registry.h"
#include "support/test_context.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
namespace Screens = Kiln::Controllers::Main::Screens;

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
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.path().extension() != extension)
            continue;
        const std::string text = Read(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            used.emplace_back((*it)[1], fs::relative(file.path(), folder).string());
    }
    return used;
}

class ScreenListTest : public ::testing::Test {
protected:
    ScreenListTest() {
        EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR));
        Kiln::Controllers::Main::RegisterGameClasses();
    }
    TestContext context;
};

TEST_F(ScreenListTest, EveryIdIsRegisteredWithItsLayout) {
    const std::string ids = Read(fs::path(KILN_TEST_SOURCE_DIR) / "src/screens/screen_ids.h");
    const std::regex declared(
        R"re(inline constexpr (Page|Dialog)<\w*> (\w+)\{\s*\{"(\w+)"\}\};)re");
    std::set<std::string> names;
    for (std::sregex_iterator it(ids.begin(), ids.end(), declared), end; it != end; ++it) {
        const std::string name = (*it)[3];
        SCOPED_TRACE(name);
        EXPECT_EQ((*it)[2], name) << "an id is named as its screen";
        EXPECT_TRUE(names.insert(name).second) << "declared twice";
        const Screens::Registered* screen = Screens::Find(name);
        ASSERT_NE(screen, nullptr)
            << "add Screens::RegisterScreen<" << name << ">(Screens::" << name
            << ") to its group's Register*Classes()";
        EXPECT_EQ(screen->isDialog, (*it)[1] == "Dialog");
        const Engine::ClassInfo* info =
            Engine::ClassRegistry::FindByName(Screens::QualifiedName(name));
        ASSERT_NE(info, nullptr);
        const auto layout = info->PrefabPath() ? *info->PrefabPath()
                                               : "Scenes/" + info->ScenePath().value_or("(none)");
        EXPECT_TRUE(Engine::Resources::Exists(layout + ".json"))
            << "no layout content/layouts/" << layout << ".json: write it from the dialog prefab";
    }
    EXPECT_EQ(names.size(), Screens::All().size()) << "every registered screen has its id";
}

TEST_F(ScreenListTest, EveryScreenNameUsedIsRegistered) {
    const fs::path source = KILN_TEST_SOURCE_DIR;
    std::vector<std::pair<std::string, std::string>> used;
    // A scene's first page, and every screen class a layout names.
    for (auto& found : NamesUsed(source / "content/layouts", ".json",
                                 std::regex(R"re(\\"ControllerName\\":\s*\\"(\w+)\\")re")))
        used.push_back(std::move(found));
    for (auto& found : NamesUsed(source / "content/layouts", ".json",
                                 std::regex(R"re("Kiln\.Controllers\.Main\.(\w+)")re"))) {
        if (found.first != "Navigation" && found.first != "NavigationTemplate")
            used.push_back(std::move(found));
    }
    // The pages and dialogs scenarios expect.
    for (auto& found :
         NamesUsed(source / "tests/scenarios", ".kiln",
                   std::regex(R"re((?:^|\n)(?:expect-page|expect-dialog|expect-text-in) (\w+))re")))
        used.push_back(std::move(found));
    EXPECT_FALSE(used.empty());
    for (const auto& [name, file] : used) {
        EXPECT_NE(Screens::Find(name), nullptr)
            << file << " names the screen '" << name
            << "', which is not registered: add its id to src/screens/screen_ids.h and register it";
    }
}

}  // namespace
}  // namespace Testing
