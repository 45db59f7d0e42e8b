#pragma once
// Layouts and scenes read once per resource path and kept, since reading one checks every
// class, field and path in it (and loads its pictures). Resources::Load<Layout> goes through
// here. A change of mounts, of the picture cache or of a class override makes the kept ones stale
// by itself; a change of a file on disk is told with Invalidate (the layout viewer does on reload).
// A layout not asked for in the last second is forgotten when another is read from its file.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/layout.h"

namespace Engine::LayoutCache {

// What one app keeps, with the generations each layout was read under.
struct Kept {
    Layout layout;
    unsigned mounts;
    unsigned pictures;
    unsigned classes;
    double used;  // app time of the last ask
};
struct Table {
    std::map<std::string, Kept, std::less<>> entries;
};
// The current app context's.
Table& CurrentTable();

std::optional<Layout> Find(std::string_view path, LayoutKind kind);
void Store(std::string_view path, const Layout& layout);

// Forgets every kept layout.
void Invalidate();
// Forgets the layout or scene at `path` ("Prefabs/Common/Dialog", or the file
// "Prefabs/Common/Dialog.json", "Theme.json") and every kept layout made with it.
void Invalidate(std::string_view path);
// How many layouts are kept (and still current).
size_t Size();

}  // namespace Engine::LayoutCache
