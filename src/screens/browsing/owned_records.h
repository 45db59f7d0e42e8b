#pragma once
// What the lists show: the owned ids looked up in the master cache, sorted by id. An owned id
// that the master data does not have is left out with a warning naming it; the save is not
// changed. Duplicates are listed as stored.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "screens/common/master/master_manager_component.h"

namespace Kiln::Controllers::Main {

template <class Form>
std::vector<std::shared_ptr<const Form>> OwnedRecords(
    const Kiln::Master::MasterManagerComponent* master, const std::vector<int>& ids) {
    std::vector<std::shared_ptr<const Form>> records;
    if (!master) {
        Engine::Log::Error(fmt::format("no master manager to list {}", Form::QualifiedName));
        return records;
    }
    for (auto& record : master->template Get<int, Form>(ids)) {
        if (record)
            records.push_back(std::move(record));
    }
    if (records.size() != ids.size()) {
        for (const int id : ids) {
            if (!master->template Get<int, Form>(id))
                Engine::Log::Warning(fmt::format("{} {} is owned but not in the master data",
                                                 Form::QualifiedName, id));
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    return records;
}

}  // namespace Kiln::Controllers::Main
