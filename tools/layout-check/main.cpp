// kiln-layout-check --assets DIR LAYOUTS
// Reads every layout and scene file below the folder LAYOUTS as the game would, with the game's
// classes, but loads nothing: every class, field, handler, node path, prefab and theme name must
// resolve, required fields must be set, and every picture, sound and font path must be in the
// assets. One error line per broken file, naming the file and the node; exit status 1 when any.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/layout_theme.h"
#include "engine/log/log.h"
#include "screens/game_classes.h"

namespace {

namespace fs = std::filesystem;

// The layout files below the folder, as resource paths with extension, sorted.
std::vector<std::string> LayoutFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Check(const std::string& file) {
    const auto text = Engine::Resources::ReadFile(file);
    if (!text)
        return false;
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (file == Engine::LayoutTheme::File) {
        Engine::LayoutFailure failure;
        if (Engine::LayoutTheme::Read(*text, failure))
            return true;
        Engine::Log::Error("cannot read the theme " + file + ": " + failure.Describe());
        return false;
    }
    const auto kind = Engine::LayoutReader::DeclaredKind(document);
    if (!kind) {
        Engine::Log::Error(file + ": not a layout, scene or theme file (\"kind\")");
        return false;
    }
    Engine::LayoutReader::ReadOptions options;
    options.convertValues = false;
    options.assetsRequired = true;
    return Engine::LayoutReader::ReadDocument(std::move(document), file, *kind, options)
        .has_value();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "--assets") {
        std::fprintf(stderr, "usage: kiln-layout-check --assets DIR LAYOUTS\n");
        return 2;
    }
    const fs::path layouts = argv[3];
    // The sources over the built assets: the files checked are the ones in the folder given.
    if (!Engine::Resources::MountFolder(argv[2]) || !Engine::Resources::MountFolder(layouts))
        return 2;
    Kiln::Controllers::Main::RegisterGameClasses();
    int broken = 0;
    const auto files = LayoutFiles(layouts);
    for (const auto& file : files)
        broken += Check(file) ? 0 : 1;
    std::printf("%zu layout files checked, %d broken\n", files.size(), broken);
    return broken == 0 ? 0 : 1;
}
