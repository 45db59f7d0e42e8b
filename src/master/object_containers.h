#pragma once
// An ordered list of asset references, with the loaded assets cached per entry.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "master/object_container.h"

namespace Kiln::Entities::Containers {

class ObjectContainers : public RootContainers {
public:
    ObjectContainers() = default;
    explicit ObjectContainers(std::vector<ObjectContainer> containers)
        : _containers(std::move(containers)) {}

    size_t Count() const { return _containers.size(); }
    std::vector<const RootContainer*> ToArray() const override;
    std::vector<std::string> GetAssetNames() const;

    // A new container of type C carrying the name of entry `index`; none out of range.
    template <class C>
    std::optional<C> GetContainer(size_t index) const {
        if (index >= _containers.size())
            return std::nullopt;
        return C(_containers[index].GetAssetName());
    }

    // One entry per container; entries still none are taken from their container again.
    template <class T>
    std::vector<std::shared_ptr<T>> Load() {
        _assets.resize(_containers.size());
        std::vector<std::shared_ptr<T>> loaded(_containers.size());
        for (size_t i = 0; i < _containers.size(); ++i) {
            const auto* cached = std::any_cast<std::shared_ptr<T>>(&_assets[i]);
            if (cached && *cached) {
                loaded[i] = *cached;
                continue;
            }
            loaded[i] = _containers[i].Load<T>();
            _assets[i] = loaded[i];
        }
        return loaded;
    }

private:
    std::vector<ObjectContainer> _containers;
    std::vector<std::any> _assets;
};

}  // namespace Kiln::Entities::Containers
