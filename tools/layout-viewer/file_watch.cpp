/*
 * One inotify descriptor collects the events of all watched folders, and `_folders` turns the
 * watch number in an event back into a path. WatchTree and WatchFile make their path absolute and
 * normal, register the folders, and only then remember the tree or file. TakeChanged empties the
 * queue and asks Concerns whether an event matters. It also adds watches for new subfolders, so a
 * tree stays covered only while TakeChanged is called regularly.
 */
#include "layout-viewer/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Kiln::LayoutViewer {

namespace {

// A write counts when the file is closed, not at each write, so a half-written file is never
// read; editors that save by renaming a temporary file over the old one give MOVED_TO. Creation
// matters only for folders: a new file counts once it is closed.
constexpr uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
constexpr uint32_t kEvents = kFileEvents | IN_CREATE;

// Works on the text of the paths, part by part: below /a/b, /a/b/c gives "c", while /a/bc gives
// "../bc" and is refused. Both paths must be absolute and normal.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
    const auto relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

// Nonblocking, so that TakeChanged can run in a frame without waiting. If this fails the object
// still exists, but each watch call and TakeChanged return false.
FileWatch::FileWatch(std::vector<std::string> extensions)
    : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _extensions(std::move(extensions)) {
    if (_fd < 0)
        Engine::Log::Error(fmt::format("cannot watch files: {}", std::strerror(errno)));
}

FileWatch::~FileWatch() {
    if (_fd >= 0)
        close(_fd);
}

bool FileWatch::WatchFolder(const std::filesystem::path& folder) {
    if (_fd < 0)
        return false;
    const int wd = inotify_add_watch(_fd, folder.c_str(), kEvents | IN_ONLYDIR);
    if (wd < 0) {
        Engine::Log::Error(
            fmt::format("cannot watch the folder {}: {}", folder.string(), std::strerror(errno)));
        return false;
    }
    // The kernel returns the same number for a folder already watched, so watching it again, as
    // for a file inside a tree, only rewrites this entry.
    _folders[wd] = folder;
    return true;
}

bool FileWatch::WatchFolders(const std::filesystem::path& root) {
    // The watch comes before the listing: a subfolder made in between shows up in the listing, as
    // an event, or both, and a second watch does no harm.
    if (!WatchFolder(root))
        return false;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_directory(error) && !WatchFolder(it->path()))
            return false;
    }
    return true;
}

bool FileWatch::WatchTree(const std::filesystem::path& folder) {
    const auto root = std::filesystem::absolute(folder).lexically_normal();
    if (!WatchFolders(root))
        return false;
    _trees.push_back(root);
    return true;
}

bool FileWatch::WatchFile(const std::filesystem::path& file) {
    const auto path = std::filesystem::absolute(file).lexically_normal();
    if (!WatchFolder(path.parent_path()))
        return false;
    _files.push_back(path);
    return true;
}

bool FileWatch::InTree(const std::filesystem::path& folder) const {
    return std::any_of(_trees.begin(), _trees.end(), [&folder](const auto& root) {
        return folder == root || IsWithin(folder, root);
    });
}

// A file watched alone counts whatever its extension. Others need a tree and a listed extension,
// so home.json counts but home.json.tmp, with the extension .tmp, does not.
bool FileWatch::Concerns(const std::filesystem::path& folder, const std::string& name) const {
    const auto path = folder / name;
    if (std::find(_files.begin(), _files.end(), path) != _files.end())
        return true;
    const auto extension = path.extension().string();
    return InTree(folder) &&
           std::find(_extensions.begin(), _extensions.end(), extension) != _extensions.end();
}

bool FileWatch::TakeChanged() {
    if (_fd < 0)
        return false;
    bool changed = false;
    // Events are read in place through a cast, so the buffer needs their alignment. It must also
    // have room for at least one event with the longest file name, or read fails.
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = read(_fd, buffer, sizeof buffer);
        // An empty queue ends here too, since a nonblocking read then returns -1.
        if (length <= 0)
            return changed;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Moves on before any `continue`, so a skipped event cannot stall the loop. `len`
            // includes the padding after the name: a 16-byte header with a `len` of 16 moves 32
            // bytes.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto folder = _folders.find(event->wd);
            // An event without a name is about the watched folder itself.
            if (folder == _folders.end() || event->len == 0)
                continue;
            const std::string name = event->name;
            if (event->mask & IN_ISDIR) {
                // A new folder inside a tree is watched too; files may already be in it.
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) && InTree(folder->second) &&
                    WatchFolders(folder->second / name))
                    changed = true;
                continue;
            }
            // Drops the bare creation of a file, which counts once it is closed. `|| changed`
            // keeps what an earlier event found.
            if (event->mask & kFileEvents)
                changed = Concerns(folder->second, name) || changed;
        }
    }
}

}  // namespace Kiln::LayoutViewer
