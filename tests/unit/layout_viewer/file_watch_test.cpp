/*
 * Exercises a file watcher against real files in a temporary folder. Each case builds the same
 * three folders, starts watching them, makes one change and then asks TakeChanged whether anything
 * relevant happened. Asking also clears the answer, so the order of the calls matters: the watches
 * come after the files are created, and the second question must find nothing. Two filters are at
 * work, the list of file endings for whole trees and the single file name for the save.
 */
#include "layout-viewer/file_watch.h"

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Kiln::LayoutViewer::FileWatch;

// The stream is a temporary, so the file is closed, and its text written out, before the function
// returns. An existing file is replaced, not appended to.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A layouts tree and an assets tree are watched whole, the save alone in a folder that holds
// other files too.
struct Folders {
    // All files exist before a test starts watching, so that creating them is not taken for a
    // change.
    explicit Folders(const fs::path& root)
        : layouts(root / "layouts"), assets(root / "assets"), saves(root / "saves") {
        fs::create_directories(layouts / "Prefabs" / "Main");
        fs::create_directories(assets / "Images");
        fs::create_directories(saves);
        Write(Layout(), R"({"kind": "layout"})");
        Write(assets / "Images" / "bg.png", "png");
        Write(saves / "save.json", "{}");
        Write(saves / "other.json", "{}");
    }
    fs::path Layout() const { return layouts / "Prefabs" / "Main" / "HomeController.json"; }

    fs::path layouts, assets, saves;
};

TEST(FileWatch, EachChangeOfAWatchedFileCountsOnceAndOthersNotAtAll) {
    struct Case {
        const char* name;
        std::function<void(const Folders&)> change;
        bool counts;
    };
    const Case cases[] = {
        {"a layout written", [](const Folders& f) { Write(f.Layout(), R"({"kind": "scene"})"); },
         true},
        {"a layout saved through a temporary file and a rename",
         [](const Folders& f) {
             // The temporary name ends in ".json.tmp", which is not a watched ending, so it is the
             // rename onto the layout that has to be noticed.
             const auto temporary = f.Layout().string() + ".tmp";
             Write(temporary, R"({"kind": "layout", "root": {}})");
             fs::rename(temporary, f.Layout());
         },
         true},
        {"a layout removed", [](const Folders& f) { fs::remove(f.Layout()); }, true},
        {"the theme added beside the layouts",
         [](const Folders& f) { Write(f.layouts / "Theme.json", "{}"); }, true},
        {"a layout in a new folder",
         [](const Folders& f) {
             // This folder does not exist when WatchTree is called, so the watch has to extend to
             // folders created later.
             fs::create_directories(f.layouts / "Prefabs" / "Shop");
             Write(f.layouts / "Prefabs" / "Shop" / "ShopController.json", "{}");
         },
         true},
        {"a picture rebuilt",
         [](const Folders& f) { Write(f.assets / "Images" / "bg.png", "new"); }, true},
        {"the save written", [](const Folders& f) { Write(f.saves / "save.json", "{\"a\": 1}"); },
         true},
        {"an editor's swap file",
         [](const Folders& f) { Write(f.Layout().string() + ".swp", "x"); }, false},
        {"another file beside the save",
         [](const Folders& f) { Write(f.saves / "other.json", "{\"a\": 1}"); }, false},
        {"a layout read", [](const Folders& f) { std::ifstream(f.Layout()).get(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case keeps one change from leaking into the next. Locals are
        // destroyed in reverse order, so the watch goes before the folder it looks at.
        Testing::TempDir root;
        const Folders folders(root.Path());
        FileWatch watch({".json", ".png"});
        ASSERT_TRUE(watch.WatchTree(folders.layouts));
        ASSERT_TRUE(watch.WatchTree(folders.assets));
        ASSERT_TRUE(watch.WatchFile(folders.saves / "save.json"));
        ASSERT_FALSE(watch.TakeChanged()) << "nothing changed yet";

        c.change(folders);
        // Nothing waits between the change and the question, so TakeChanged must already see a
        // change made just before the call.
        EXPECT_EQ(watch.TakeChanged(), c.counts);
        EXPECT_FALSE(watch.TakeChanged()) << "one change, one reload";
    }
}

TEST(FileWatch, AFolderThatCannotBeWatchedIsRefused) {
    Testing::TempDir root;
    FileWatch watch({".json"});
    EXPECT_FALSE(watch.WatchTree(root.Path() / "missing"));
    // Here it is the parent folder that is missing, not merely the file.
    EXPECT_FALSE(watch.WatchFile(root.Path() / "missing" / "save.json"));
    EXPECT_FALSE(watch.TakeChanged());
}

}  // namespace
