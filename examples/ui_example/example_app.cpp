/*
 * Brings the example up on top of the game's assets and takes it down again. Mount comes first,
 * adding the game's assets and then the example's own, since the scene that Start loads is built
 * from them. Start registers the classes and starts the container before it asks for the scene.
 * Stop clears the objects and the roster, both reached through shared instances.
 */
#include "example_app.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/shipped_files.h"
#include "engine/context/app_context.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/layout/layout_instantiator.h"
#include "example_classes.h"
#include "framework/controller_loader.h"
#include "roster.h"

namespace UIExample {

namespace {

// In the build tree: build/examples/ui_example/kiln-ui-example beside build/assets. Installed:
// <prefix>/bin/kiln-ui-example and the game's pack in <prefix>/share/kiln.
bool MountGameAssets(const std::optional<std::filesystem::path>& given, std::string& error) {
    // A folder named by the caller is the only one tried: if it can't be mounted, the shipped
    // places aren't searched.
    if (given) {
        if (Engine::Resources::MountFolder(*given))
            return true;
        error = "cannot read the game's assets in " + given->string();
        return false;
    }
    const auto found = Engine::Resources::FindShippedFiles(
        {"../../assets", "Theme.json", "../share/kiln/kiln.pack"});
    if (found.inBuildTree)
        return Engine::Resources::MountFolder(found.buildTree);
    // An installed game has its assets in one pack file, where the build tree has a folder.
    if (Engine::Resources::MountPack(found.installed))
        return true;
    error = fmt::format("cannot find the game's assets ({} or {}); --assets DIR names them",
                        found.buildTree.string(), found.installed.string());
    return false;
}

}  // namespace

std::filesystem::path ExampleApp::DefaultExampleAssets() {
    return Engine::Resources::FindShippedFiles({"assets", "", "../share/kiln-ui-example/assets"})
        .Chosen();
}

bool ExampleApp::Mount(const std::optional<std::filesystem::path>& gameAssets,
                       const std::filesystem::path& exampleAssets, std::string& error) {
    if (!MountGameAssets(gameAssets, error))
        return false;
    if (!Engine::Resources::MountFolder(exampleAssets)) {
        error = "cannot read the example's assets in " + exampleAssets.string();
        return false;
    }
    return true;
}

void ExampleApp::Start() {
    RegisterExampleClasses();
    auto& container = Engine::Container::App();
    container.Bind<ControllerLoader>(Engine::Creation::OnFirstRequest);
    container.Start();
    // The builder has to be set before the load is requested, and it gets the container so that
    // scene objects can be given what is bound there.
    Engine::World::Current().Scenes().SetSceneBuilder(Engine::LayoutSceneBuilder(&container));
    Engine::World::Current().Scenes().LoadSceneAsync(SceneName, Engine::LoadSceneMode::Single);
}

void ExampleApp::Stop() {
    // Objects go first, so none is left showing cards when the roster is reset.
    Engine::AppContext::Current().DestroyObjects();
    Roster::Current().Reset();
}

}  // namespace UIExample
