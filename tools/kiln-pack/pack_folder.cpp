/*
 * CollectFiles resolves the folder to its canonical path and lets Walk descend from there, filling
 * one flat vector that it then sorts by name. Listing turns that vector into text, so that two
 * runs can be compared without opening a file. WritePack takes the same vector, reads one file at
 * a time into memory and hands it to ZipWriter. Sizes are noted during the walk and checked again
 * when the bytes are read. The first failure stops the work and comes back as false with its
 * reason in `why`.
 */
#include "pack_folder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "zip_writer.h"

namespace KilnPack {

namespace {

namespace fs = std::filesystem;

// Compares text, so both paths must be canonical. The '/' after the prefix keeps siblings apart:
// with the root /a/b, /a/b/c is inside but /a/bc is not.
bool Inside(const fs::path& resolved, const fs::path& root) {
    const auto& text = resolved.native();
    const auto& base = root.native();
    return text == base || (text.size() > base.size() && text.compare(0, base.size(), base) == 0 &&
                            text[base.size()] == '/');
}

// Folder and Entry call each other, depth first. The caller's vector and string are held by
// reference and must outlive the walk.
class Walk {
public:
    Walk(fs::path root, std::vector<FolderFile>& files, std::string& why)
        : _root(std::move(root)), _files(files), _why(why) {}

    // `prefix` is the folder's name in the pack, empty for the root and otherwise ending in '/':
    // "ui/" and a child a.png give "ui/a.png". An empty folder leaves no entry.
    bool Folder(const fs::path& resolved, const std::string& prefix) {
        if (std::find(_open.begin(), _open.end(), resolved) != _open.end()) {
            _why = "the folder " + prefix + " contains itself through a link";
            return false;
        }
        std::error_code error;
        // Gathering the children first closes the iterator before the descent, so deep trees do
        // not hold one open directory per level.
        std::vector<fs::path> children;
        for (fs::directory_iterator it(resolved, error), end; !error && it != end;
             it.increment(error)) {
            children.push_back(it->path());
        }
        if (error) {
            _why = "cannot list " + resolved.string() + ": " + error.message();
            return false;
        }
        _open.push_back(resolved);
        for (const auto& child : children) {
            if (!Entry(child, prefix + child.filename().string()))
                return false;
        }
        _open.pop_back();
        return true;
    }

private:
    bool Entry(const fs::path& path, const std::string& name) {
        std::error_code error;
        // This also fails for a link whose target is missing, so a broken link stops the run
        // instead of being left out.
        const auto resolved = fs::canonical(path, error);
        if (error) {
            _why = name + ": " + error.message();
            return false;
        }
        if (!Inside(resolved, _root)) {
            _why = name + " is a link out of " + _root.string();
            return false;
        }
        const auto status = fs::status(resolved, error);
        if (fs::is_directory(status))
            return Folder(resolved, name + "/");
        if (!fs::is_regular_file(status))
            return true;  // sockets and the like are no assets
        const auto size = fs::file_size(resolved, error);
        const auto time = fs::last_write_time(resolved, error);
        if (error) {
            _why = name + ": " + error.message();
            return false;
        }
        // The clock's epoch depends on the standard library, so the number serves for comparing
        // runs and not as a calendar date.
        const auto nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
        _files.push_back({name, resolved, size, static_cast<int64_t>(nanoseconds)});
        return true;
    }

    fs::path _root;
    std::vector<FolderFile>& _files;
    std::string& _why;
    // The canonical folders from the root down to the current one. A link back to any of them is a
    // loop, while two links to one folder side by side are fine and pack its files under both
    // names.
    std::vector<fs::path> _open;
};

bool ReadWhole(const FolderFile& file, std::string& bytes, std::string& why) {
    std::ifstream in(file.source, std::ios::binary);
    bytes.resize(file.size);
    in.read(bytes.data(), static_cast<std::streamsize>(file.size));
    // A file that shrank fails the read, and one that grew still has a byte to peek at: noted as
    // 10 bytes and now 12, the eleventh shows. An empty file passes.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        why = "cannot read " + file.source.string() + ", or it changed while packing";
        return false;
    }
    return true;
}

}  // namespace

// `files` is sorted only on success; after a failed walk it holds whatever was collected before
// the failure.
bool CollectFiles(const fs::path& folder, std::vector<FolderFile>& files, std::string& why) {
    std::error_code error;
    const auto root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root)) {
        why = folder.string() + " is not a folder";
        return false;
    }
    files.clear();
    Walk walk(root, files, why);
    if (!walk.Folder(root, ""))
        return false;
    // Sorted by full name, so that the pack's bytes do not depend on the order of the listing.
    std::sort(files.begin(), files.end(),
              [](const FolderFile& a, const FolderFile& b) { return a.name < b.name; });
    return true;
}

std::string Listing(const std::vector<FolderFile>& files) {
    std::ostringstream out;
    for (const auto& file : files)
        out << file.size << ' ' << file.modified << ' ' << file.name << '\n';
    return out.str();
}

// `written` carries the first failure past the remaining steps, down to the removal of the partial
// file.
bool WritePack(const std::vector<FolderFile>& files, const fs::path& pack, std::string& why) {
    const fs::path partial = pack.string() + ".partial";
    ZipWriter writer;
    bool written = writer.Open(partial, why);
    std::string bytes;
    for (size_t i = 0; written && i < files.size(); ++i) {
        written = ReadWhole(files[i], bytes, why) && writer.Add(files[i].name, bytes, why);
    }
    written = written && writer.Finish(why);
    std::error_code error;
    // Finish has closed the file by now, so all its bytes are handed over before the new pack
    // takes the old one's name.
    if (written)
        fs::rename(partial, pack, error);
    if (written && error) {
        why = "cannot move the pack into place: " + error.message();
        written = false;
    }
    // After a failure the writer may still hold the file open. POSIX allows removing it all the
    // same, and the writer's destructor closes it.
    if (!written)
        fs::remove(partial, error);
    return written;
}

}  // namespace KilnPack
