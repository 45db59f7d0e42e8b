// How the shell finds its first page: the page named in its parameters, a placeholder page in
// its own tree, or none at all.

#include "screens/shell/navigation.h"
#include "framework/controller_loader.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Kiln::Controllers::Main::Navigation;

TEST_F(ShellTest, TheFirstPageComesFromTheNamedClassElseThePlaceholderElseNone) {
    struct Case {
        const char* name;
        const char* controllerName;  // none: no parameter
        bool placeholder;
        const char* page;  // "" for none
        bool placeholderKept;
    };
    const Case cases[] = {
        {"a placeholder", nullptr, true, "ShellPage", true},
        {"nothing at all", nullptr, false, "", false},
        {"a name of no class", "NoSuchScreen", true, "ShellPage", true},
        {"a named page", "Splash", true, "Splash", false},
        {"a named page without placeholder", "Splash", false, "Splash", false},
    };
    for (const auto& c : cases) {
        Engine::World::Current().Reset();
        auto& root = Engine::SceneObject::Create("Shell");
        auto& shell = root.AddComponent<Navigation>();
        Engine::Weak<Engine::SceneObject> placeholder;
        if (c.placeholder) {
            placeholder = &Engine::SceneObject::Create("Placeholder", &root);
            placeholder->AddComponent<ShellPage>();
        }
        auto parameters = ParameterDictionary::New();
        if (c.controllerName)
            parameters->Set(Navigation::ParameterKey::InitialControllerName, c.controllerName);
        bool loaded = false;
        ControllerLoader::Instance()->ActivateController(
            shell, parameters, [&](Controller*) { loaded = true; }, nullptr);
        runner.RunFrames(2);

        EXPECT_TRUE(loaded) << c.name;
        Controller* page = shell.nav->currentPage.Get();
        EXPECT_EQ(page ? std::string(page->Class().Info()->ShortName()) : "", c.page) << c.name;
        EXPECT_EQ(placeholder.IsAlive(), c.placeholderKept) << c.name;
        EXPECT_FALSE(shell.IsLoadingPage()) << c.name;
        // The back key reaches the page, or nothing when there is none.
        shell.OnEscapeKey();
        runner.RunFrames(1);
        EXPECT_EQ(shell.nav->currentPage.Get(), page) << c.name;
    }
}

}  // namespace
}  // namespace Testing
