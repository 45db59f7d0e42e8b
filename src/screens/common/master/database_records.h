#pragma once
// The cached records of one type in the order the master database lists them (records the
// cache lacks are left out).

#include <memory>
#include <vector>

#include "master/database.h"
#include "master/master_manager.h"

namespace Kiln::Master {

template <class T>
std::vector<std::shared_ptr<const T>> RecordsInDatabaseOrder(
    const Kiln::Databases::Database& database, const MasterManager& master) {
    std::vector<std::shared_ptr<const T>> records;
    const auto* info = database.Get<T>();
    if (!info)
        return records;
    for (const int32_t id : info->Ids()) {
        if (auto record = master.Get<int32_t, T>(id))
            records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Kiln::Master
