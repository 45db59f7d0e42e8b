#pragma once
// A reference to a packaged asset by name. The asset itself is cached once known; nothing in the
// game fills it, so Load answers none until something does.

#include <any>
#include <memory>
#include <string>

#include "master/root_container.h"

namespace Kiln::Entities::Containers {

class ObjectContainer : public RootContainer {
public:
    ObjectContainer() = default;
    explicit ObjectContainer(std::string assetName) : _assetName(std::move(assetName)) {}

    const std::any& Asset() const { return _asset; }
    // "" stands for no name.
    std::string GetAssetName() const override { return _assetName; }
    void Set(std::string assetName) { _assetName = std::move(assetName); }
    void Clear() { _assetName.clear(); }
    bool IsEnabled() const { return true; }
    void ClearCache() override { _asset.reset(); }

    // The cached asset as a T, or none.
    template <class T>
    std::shared_ptr<T> Load() const {
        const auto* asset = std::any_cast<std::shared_ptr<T>>(&_asset);
        return asset ? *asset : nullptr;
    }
    template <class T>
    void Cache(std::shared_ptr<T> asset) {
        _asset = std::move(asset);
    }

private:
    std::string _assetName;
    std::any _asset;
};

}  // namespace Kiln::Entities::Containers
