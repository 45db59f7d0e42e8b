/*
 * Lists the containers, or their names, in stored order with one result per entry.
 */
#include "master/object_containers.h"

namespace Kiln::Entities::Containers {

std::vector<const RootContainer*> ObjectContainers::ToArray() const {
    std::vector<const RootContainer*> all;
    all.reserve(_containers.size());
    // The pointers are borrowed and last only while _containers keeps its elements in place.
    for (const auto& container : _containers)
        all.push_back(&container);
    return all;
}

std::vector<std::string> ObjectContainers::GetAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_containers.size());
    for (const auto& container : _containers)
        names.push_back(container.GetAssetName());
    return names;
}

}  // namespace Kiln::Entities::Containers
