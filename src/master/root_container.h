#pragma once
// The bases of the serializable references to records and to packaged assets.

#include <string>
#include <vector>

namespace Kiln::Entities::Containers {

class RootContainer {
public:
    virtual ~RootContainer() = default;
    virtual std::string GetAssetName() const = 0;
    virtual void ClearCache() = 0;
};

class RootContainers {
public:
    virtual ~RootContainers() = default;
    virtual std::vector<const RootContainer*> ToArray() const = 0;
};

}  // namespace Kiln::Entities::Containers
