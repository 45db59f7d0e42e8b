#pragma once
// The packaged resources: read-only files by path relative to the assets, served by PhysicsFS
// from the mounted folders and pack files. Several mounts may be active at once; the one
// mounted last wins, so a folder mounted over a pack overrides the pack's files.
// Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Resources {

class FileStream;

// False, with an error line saying why, when the folder or pack cannot be mounted.
bool MountFolder(const std::filesystem::path& folder);
bool MountPack(const std::filesystem::path& pack);
// Mounts the pack the build writes next to the assets folder (<app id>.pack) when there is one,
// else the folder itself.
bool MountAssets(const std::filesystem::path& assetsFolder);
void UnmountAll();
// Changes whenever what is mounted changes, so that caches of what was read can tell.
unsigned MountGeneration();

// Relative paths with their extension ("Master/CharacterForm.12.bytes"), '/' between parts.
// A path that would leave the assets (absolute, "..", ".", empty parts, backslashes, a symbolic
// link out of its mounted folder) is refused with an error line everywhere below.

// None, with an error line that says the path and why, when the file cannot be read.
std::optional<std::string> ReadFile(std::string_view relativePath);
// The file read a piece at a time (see FileStream); none, with an error line, like ReadFile.
std::shared_ptr<const FileStream> OpenStream(std::string_view relativePath);
// True for a file (not a folder); a miss is not logged.
bool Exists(std::string_view relativePath);
// The names of the files directly in a folder ("" is the root), sorted; empty when there is
// no such folder.
std::vector<std::string> List(std::string_view folder);

enum class ResourceKind { Layout, Scene, Data, Bytes, Picture, Audio, Font };

// The file extension of a kind, with its point (".json").
std::string_view ExtensionOf(ResourceKind kind);
// The path with extension of the resource at `resourcePath` (no extension: "BGM/title") when
// that file exists; none otherwise, without a log line, so that callers say the miss in their
// own words.
std::optional<std::string> FindResource(std::string_view resourcePath, ResourceKind kind);

}  // namespace Engine::Resources
