#pragma once
// Watches folders on disk with inotify and says, when asked, whether a file of interest was
// written, replaced or removed since the last time. A save from an editor makes several events
// (a temporary file, a rename, a close); they all count as one change.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kiln::LayoutViewer {

class FileWatch {
public:
    // Only files with one of these extensions (".json", with the point) count.
    explicit FileWatch(std::vector<std::string> extensions);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // The folder and every folder below it, including ones made later. False, with an error
    // line, when it cannot be watched.
    bool WatchTree(const std::filesystem::path& folder);
    // One file, watched through its folder, so that a file replaced by a rename still counts.
    bool WatchFile(const std::filesystem::path& file);

    // Reads the pending events without waiting: true when any concerned a file of interest.
    bool TakeChanged();

private:
    bool WatchFolder(const std::filesystem::path& folder);
    bool WatchFolders(const std::filesystem::path& root);  // the folder and those below it
    bool InTree(const std::filesystem::path& folder) const;
    bool Concerns(const std::filesystem::path& folder, const std::string& name) const;

    int _fd = -1;
    std::vector<std::string> _extensions;
    std::unordered_map<int, std::filesystem::path> _folders;  // by watch descriptor
    std::vector<std::filesystem::path> _files;  // watched alone: only these count in their folder
    std::vector<std::filesystem::path> _trees;
};

}  // namespace Kiln::LayoutViewer
