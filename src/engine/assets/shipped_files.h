#pragma once
// Where a program finds the files it ships with: beside it in the build tree while it is being
// developed, under its install prefix (<prefix>/bin/program, <prefix>/share/...) once installed.

#include <filesystem>

namespace Engine::Resources {

// The folder of the running executable; the working folder when the system cannot tell.
std::filesystem::path ExecutableFolder();

// Both places relative to the executable's folder ("../../assets", "../share/kiln/assets").
struct ShippedFiles {
    std::filesystem::path inBuildTree;
    // A file the build tree's copy holds, relative to it; a half-made build folder lacks it.
    std::filesystem::path marker;
    std::filesystem::path installed;
};

struct ShippedFilesFound {
    std::filesystem::path buildTree;  // absolute, without ".." parts
    std::filesystem::path installed;  // absolute, without ".." parts; may not exist
    bool inBuildTree = false;

    const std::filesystem::path& Chosen() const { return inBuildTree ? buildTree : installed; }
};

// The build tree's copy when its marker is there, else the installed one.
ShippedFilesFound FindShippedFiles(
    const ShippedFiles& files, const std::filesystem::path& executableFolder = ExecutableFolder());

}  // namespace Engine::Resources
