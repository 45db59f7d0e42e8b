/*
 * Works out where a program's own files lie, starting from the folder of its executable, which
 * Linux gives as the target of /proc/self/exe.
 */
#include "engine/assets/shipped_files.h"

namespace Engine::Resources {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

ShippedFilesFound FindShippedFiles(const ShippedFiles& files,
                                   const std::filesystem::path& executableFolder) {
    ShippedFilesFound found;
    found.buildTree = (executableFolder / files.inBuildTree).lexically_normal();
    found.installed = (executableFolder / files.installed).lexically_normal();
    std::error_code error;
    // Without a marker the folder itself must exist. An error counts as absent, so Chosen() then
    // gives the installed path, which is not checked here.
    found.inBuildTree = std::filesystem::exists(
        files.marker.empty() ? found.buildTree : found.buildTree / files.marker, error);
    return found;
}

}  // namespace Engine::Resources
