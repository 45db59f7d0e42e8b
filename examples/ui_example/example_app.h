#pragma once
// What the example's window and headless runs share: its assets beside the game's (fonts,
// pictures, theme and the framework's own layouts), the dependency container and the first
// scene.

#include <filesystem>
#include <optional>
#include <string>

namespace UIExample {

class ExampleApp {
public:
    static constexpr const char* SceneName = "UIExample";

    // Mounts the game's assets (`gameAssets`, or found from the executable's place) and the
    // example's own; false with the reason in `error`.
    static bool Mount(const std::optional<std::filesystem::path>& gameAssets,
                      const std::filesystem::path& exampleAssets, std::string& error);
    // Where the build or the install put the example's assets.
    static std::filesystem::path DefaultExampleAssets();
    // Registers the classes, fills and starts the container and loads the first scene.
    static void Start();
    // Forgets the container, the scene objects and the roster.
    static void Stop();
};

}  // namespace UIExample
