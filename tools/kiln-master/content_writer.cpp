/*
 * Turns checked content into files. FillChecksums must run first, because WriteContent writes each
 * crc as it finds it. WriteContent then writes one file per record, noting names and ids as it
 * goes, uses the names to remove record files that are no longer wanted, and ends with the
 * registry built from the ids.
 */
#include "content_writer.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "master/binary_util.h"
#include "master/database.h"
#include "master/record_format.h"

namespace KilnMaster {

namespace {

using Kiln::Databases::AssetInfo;
using Kiln::Databases::Database;
using namespace Kiln::Entities::Forms;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    // Leaving an equal file alone keeps its modification time, so a repeated build does not make
    // it look new.
    if (std::filesystem::is_regular_file(path, error) && ReadAll(path) == bytes)
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
    out.close();
    if (!out) {
        std::cerr << "kiln-master: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

void FillChecksums(ContentSet& content) {
    std::apply(
        [](auto&... lists) {
            const auto fill = [](auto& list) {
                for (auto& entry : list) {
                    using T = std::remove_reference_t<decltype(*entry.record)>;
                    // The sum is defined over bytes without a crc. If an old value stayed in, a
                    // second run would hash it too and give another result.
                    entry.record->crc.reset();
                    entry.record->crc = Kiln::Master::BinaryUtil::GenerateCheckingSum(
                        RecordFormat<T>::Write(entry.record.get()));
                }
            };
            (fill(lists), ...);
        },
        content.lists);
}

bool WriteContent(const ContentSet& content, const std::filesystem::path& assets) {
    std::error_code error;
    std::filesystem::create_directories(assets, error);
    if (error) {
        std::cerr << "kiln-master: cannot create " << assets.string() << ": " << error.message()
                  << "\n";
        return false;
    }
    bool written = true;
    std::set<std::string> names;
    std::set<std::string> classNames;
    std::vector<AssetInfo> entries;
    content.ForEachList([&](const auto& list) {
        using T = std::remove_reference_t<decltype(*list.front().record)>;
        AssetInfo info{std::string(T::QualifiedName)};
        std::vector<int32_t> ids;
        for (const auto& entry : list) {
            const std::string name = Form::GetAssetName<T>(entry.record->id, true);
            const Bytes bytes = RecordFormat<T>::Write(entry.record.get());
            // A failed write is remembered but does not stop the loop, so the remaining files are
            // still written and each failure gets its line.
            written &= WriteIfChanged(assets / name,
                                      {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            names.insert(name);
            ids.push_back(entry.record->id);
        }
        info.Ids(std::move(ids));
        entries.push_back(std::move(info));
        classNames.insert(std::string(ClassNameOf(T::QualifiedName)));
    });
    for (const auto& file : std::filesystem::directory_iterator(assets, error)) {
        const std::string name = file.path().filename().string();
        // The part before the first point is the type. An old "ItemForm.7.bytes" goes when no item
        // 7 was written, while a file whose first part is not one of the record types stays. Types
        // with an empty list are in `classNames` too, so their old files also go.
        const auto point = name.find('.');
        if (point == std::string::npos || !name.ends_with(".bytes"))
            continue;
        if (classNames.contains(name.substr(0, point)) && !names.contains(name)) {
            std::filesystem::remove(file.path(), error);
        }
    }
    written &= WriteIfChanged(assets / (Database::GetResourcePath() + ".json"),
                              Database(std::move(entries)).ToJson());
    return written;
}

}  // namespace KilnMaster
