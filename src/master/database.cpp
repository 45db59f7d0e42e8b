/*
 * Reads and writes the list of record types with their ids, and finds an entry by type name.
 * FromJson checks the text entry by entry and gives up at the first error, so no partly read
 * database comes out. Lookups go through an index of pointers into the entry list, built by the
 * first one that needs it. Replacing the list therefore has to drop the index.
 */
#include "master/database.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "master/path_combine.h"

namespace Kiln::Databases {

namespace {

bool IsId(const nlohmann::json& value) {
    if (!value.is_number_integer())
        return false;
    // Compared in 64 bits before narrowing, so 2147483648 is refused instead of wrapping to a
    // negative id. Zero and negative ids pass, although Form::IsValidId refuses them.
    const auto id = value.get<int64_t>();
    return id >= INT32_MIN && id <= INT32_MAX;
}

std::optional<AssetInfo> EntryFromJson(const nlohmann::json& entry, size_t index) {
    // Logs the problem with the entry's zero-based position; the nullopt it returns becomes the
    // function's empty result.
    const auto fail = [index](std::string_view problem) {
        Engine::Log::Error(fmt::format("MasterDatabase: entry {} {}", index, problem));
        return std::nullopt;
    };
    if (!entry.is_object())
        return fail("is not an object");
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
        return fail("has no \"type\" text");
    const auto ids = entry.find("_ids");
    if (ids == entry.end() || !ids->is_array())
        return fail("has no \"_ids\" list");
    AssetInfo info(type->get<std::string>());
    std::vector<int32_t> list;
    list.reserve(ids->size());
    for (const auto& id : *ids) {
        if (!IsId(id))
            return fail("has an id that is not a 32-bit integer");
        list.push_back(id.get<int32_t>());
    }
    info.Ids(std::move(list));
    return info;
}

}  // namespace

std::optional<Database> Database::FromJson(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so a syntax error shows up as a discarded value.
    if (document.is_discarded()) {
        Engine::Log::Error("MasterDatabase: the text is not JSON");
        return std::nullopt;
    }
    const auto assets = document.is_object() ? document.find("_assets") : document.end();
    if (!document.is_object() || assets == document.end() || !assets->is_array()) {
        Engine::Log::Error("MasterDatabase: there is no \"_assets\" list");
        return std::nullopt;
    }
    std::vector<AssetInfo> entries;
    entries.reserve(assets->size());
    for (size_t i = 0; i < assets->size(); ++i) {
        auto entry = EntryFromJson((*assets)[i], i);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return Database(std::move(entries));
}

// One entry per line, so that a change of content shows as a readable diff.
std::string Database::ToJson() const {
    std::string text = "{\"_assets\": [";
    for (size_t i = 0; i < _assets.size(); ++i) {
        // The ordered variant keeps "type" in front; plain nlohmann::json sorts its keys and would
        // write "_ids" first.
        const nlohmann::ordered_json entry{{"type", _assets[i].type}, {"_ids", _assets[i].Ids()}};
        // The separator goes before each entry, so the last one has no trailing comma, which JSON
        // would not allow.
        text += (i == 0 ? "\n  " : ",\n  ") + entry.dump();
    }
    return text + "\n]}\n";
}

Database& Database::operator=(const Database& other) {
    _assets = other._assets;
    // The old index points at entries that the assignment above has replaced; the next lookup
    // builds a new one.
    _assetHash.reset();
    return *this;
}

void Database::Initialize() const {
    std::unordered_map<std::string, const AssetInfo*> index(_assets.size());
    for (const auto& info : _assets) {
        // emplace leaves an existing key alone, so a repeated type is logged and its first entry
        // stays in the index. Both entries remain in the list and are written by ToJson.
        if (!index.emplace(info.type, &info).second) {
            Engine::Log::Error("Assetが重複しています。" + info.type);
        }
    }
    // Stored only once filled. Calling Initialize directly rebuilds an index that already exists.
    _assetHash = std::move(index);
}

void Database::InitializeIfStill() const {
    if (!_assetHash)
        Initialize();
}

const std::unordered_map<std::string, const AssetInfo*>& Database::AssetHash() const {
    InitializeIfStill();
    return *_assetHash;
}

const AssetInfo* Database::Get(std::string_view qualifiedTypeName) const {
    const auto& index = AssetHash();
    // The match is exact: "CharacterForm" does not find "Kiln.Entities.Forms.CharacterForm".
    const auto found = index.find(std::string(qualifiedTypeName));
    return found == index.end() ? nullptr : found->second;
}

std::string Database::GetAssetPath(bool ext) {
    const std::string path =
        Kiln::Master::PathCombine(std::string(BasePath)).Append("MasterDatabase").ToString();
    return ext ? path + ".asset" : path;
}

bool Database::Exists() {
    std::error_code error;
    return std::filesystem::is_regular_file(GetAssetPath(true), error);
}

}  // namespace Kiln::Databases
