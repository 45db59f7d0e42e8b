#pragma once
// The master database: which records exist, per record type. Stored as the data asset
// "MasterDatabase" (MasterDatabase.json at the root of the assets):
//   {"_assets": [{"type": "Kiln.Entities.Forms.CharacterForm", "_ids": [1, 2, 3]}, ...]}

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "master/asset_info.h"

namespace Kiln::Databases {

class Database {
public:
    // The folder of the asset in the content project.
    static constexpr std::string_view BasePath = "Assets/Kiln/Master/Resources";

    Database() = default;
    explicit Database(std::vector<AssetInfo> assets) : _assets(std::move(assets)) {}
    // A copy builds its own index: the original's points into the original's entries.
    Database(const Database& other) : _assets(other._assets) {}
    Database& operator=(const Database& other);
    Database(Database&&) noexcept = default;
    Database& operator=(Database&&) noexcept = default;

    static std::string GetResourcePath() { return "MasterDatabase"; }
    // None, and an error line naming what is wrong, for text that is not a stored database.
    static std::optional<Database> FromJson(std::string_view text);
    std::string ToJson() const;

    // The entry of the record type, or none.
    const AssetInfo* Get(std::string_view qualifiedTypeName) const;
    template <class T>
    const AssetInfo* Get() const {
        return Get(T::QualifiedName);
    }

    const std::vector<AssetInfo>& Assets() const { return _assets; }
    // Type name to entry; a repeated type keeps its first entry.
    const std::unordered_map<std::string, const AssetInfo*>& AssetHash() const;
    void Initialize() const;
    void InitializeIfStill() const;

    // Content-project paths.
    static std::string GetAssetPath(bool ext);
    static bool Exists();

private:
    std::vector<AssetInfo> _assets;
    // Built once on first use; the entries it points to never move after that.
    mutable std::optional<std::unordered_map<std::string, const AssetInfo*>> _assetHash;
};

}  // namespace Kiln::Databases
