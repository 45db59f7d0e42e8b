#pragma once
// A small assets tree written into a temporary folder, and the same files as a pack, for the
// resource tests. Everything is unmounted again when the fixture ends.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "support/temp_dir.h"
#include "zip_writer.h"

namespace Testing {

// Relative name to bytes: one file of each kind, a record with a NUL byte, an empty file and a
// Japanese name (which a ZIP reader garbles unless the names are marked as UTF-8).
inline const std::map<std::string, std::string>& SampleAssets() {
    static const std::map<std::string, std::string> files = {
        {"Master/CharacterForm.12.bytes", std::string("\x82\xa2id\x0c\x00\xff", 7)},
        {"Master/RankForm.1.bytes", "\x81\xa2id\x01"},
        {"MasterDatabase.json", R"({"_assets":[]})"},
        {"Prefabs/Main/HomeController.json", R"({"name":"Home"})"},
        {"Images/Item/item_001.png", "\x89PNG\r\n\x1a\n"},
        {"BGM/title.ogg", "OggS"},
        {"Texts/ヌエキャスト.txt", "ヌエキャスト"},
        {"empty.bytes", ""},
    };
    return files;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void WritePackOf(const std::map<std::string, std::string>& files,
                        const std::filesystem::path& pack) {
    KilnPack::ZipWriter writer;
    std::string why;
    ASSERT_TRUE(writer.Open(pack, why)) << why;
    for (const auto& [name, bytes] : files)
        ASSERT_TRUE(writer.Add(name, bytes, why)) << why;
    ASSERT_TRUE(writer.Finish(why)) << why;
}

class AssetFixture : public ::testing::Test {
protected:
    AssetFixture() {
        for (const auto& [name, bytes] : SampleAssets())
            WriteFile(Folder() / name, bytes);
    }
    ~AssetFixture() override { Engine::Resources::UnmountAll(); }

    std::filesystem::path Folder() const { return _dir.Path() / "assets"; }
    std::filesystem::path Pack() {
        const auto pack = _dir.Path() / "kiln.pack";
        if (!std::filesystem::exists(pack))
            WritePackOf(SampleAssets(), pack);
        return pack;
    }
    const std::filesystem::path& Scratch() const { return _dir.Path(); }

private:
    TempDir _dir;
};

}  // namespace Testing
