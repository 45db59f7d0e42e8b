#pragma once
// Loads master records from their files into the process-wide caches. Preloads are started at
// once and finish on later frames: every file load and decode is a step run by Update on the
// main thread, and a preload looks at its slot every 100 ms of app time. Get only finds what a
// finished preload has put into the cache.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "master/bytes.h"
#include "master/form.h"
#include "master/master_cache.h"
#include "master/message_pack_serializer.h"
#include "master/preload.h"
#include "master/resource_manager.h"

namespace Kiln::Master {

class MasterManager {
public:
    static constexpr double CheckPeriodSeconds = 0.1;
    // Keeps one frame short when thousands of records are preloaded together.
    static constexpr size_t MaxLoadStepsPerFrame = 256;

    explicit MasterManager(const ResourceManager& resource) : _resource(resource) {}
    MasterManager(const MasterManager&) = delete;
    MasterManager& operator=(const MasterManager&) = delete;

    // Loads the record again even when it is cached, and replaces the cached one when done.
    // A record that cannot be produced (no file, bytes that do not decode, nil) ends the preload
    // with no record and an error line.
    template <class TKey, class TValue>
    std::shared_ptr<const Kiln::Master::Preload<TValue>> Preload(const TKey& key);
    // Done when every key's preload is; an empty list is done at once.
    template <class TKey, class TValue>
    std::shared_ptr<const PreloadAll<TValue>> Preload(const std::vector<TKey>& keys);

    template <class TKey, class TValue>
    std::shared_ptr<const TValue> Get(const TKey& key) const {
        return MasterCache<TKey, TValue>::Get(key);
    }
    template <class TKey, class TValue>
    std::vector<std::shared_ptr<const TValue>> Get(const std::vector<TKey>& keys) const {
        std::vector<std::shared_ptr<const TValue>> records;
        records.reserve(keys.size());
        for (const auto& key : keys)
            records.push_back(Get<TKey, TValue>(key));
        return records;
    }

    // Once per frame: runs due load steps, then the due checks of the preloads.
    void Update();
    bool HasWork() const { return !_loadSteps.empty() || !_checks.empty(); }

private:
    template <class TValue>
    struct Slot {
        bool arrived = false;  // a record, or the certainty that there will be none
        std::shared_ptr<const TValue> record;
    };
    struct Check {
        double due;
        double period;
        std::function<bool()> look;  // true when the preload has ended
    };

    template <class TValue>
    void Load(const std::string& path, Slot<TValue>& slot) const;

    const ResourceManager& _resource;
    std::deque<std::function<void()>> _loadSteps;
    std::vector<Check> _checks;
};

template <class TValue>
void MasterManager::Load(const std::string& path, Slot<TValue>& slot) const {
    slot.arrived = true;
    const auto bytes = _resource.LoadBytes(path);
    if (!bytes) {
        Engine::Log::Error(
            fmt::format("MasterManager: {} could not be loaded: no such resource", path));
        return;
    }
    auto decoded = Deserialize<TValue>(Kiln::Entities::Forms::AsBytes(*bytes));
    if (!decoded.Ok()) {
        Engine::Log::Error(
            fmt::format("MasterManager: {} could not be decoded: {}", path, decoded.error));
    } else if (!decoded.record) {
        Engine::Log::Error(fmt::format("MasterManager: {} holds no record", path));
    }
    slot.record = std::move(decoded.record);
}

template <class TKey, class TValue>
std::shared_ptr<const Preload<TValue>> MasterManager::Preload(const TKey& key) {
    auto slot = std::make_shared<Slot<TValue>>();
    auto preload = std::make_shared<Kiln::Master::Preload<TValue>>();
    const std::string path =
        fmt::format("{0}.{1}", Kiln::Entities::Forms::ClassNameOf(TValue::QualifiedName), key);
    _loadSteps.push_back([this, path, slot] { Load(path, *slot); });
    _checks.push_back({Engine::Time::Current().AppTime() + CheckPeriodSeconds, CheckPeriodSeconds,
                       [key, slot, preload] {
                           if (!slot->arrived)
                               return false;
                           if (slot->record)
                               MasterCache<TKey, TValue>::Set(key, slot->record);
                           preload->record = slot->record;
                           preload->done = true;
                           return true;
                       }});
    return preload;
}

template <class TKey, class TValue>
std::shared_ptr<const PreloadAll<TValue>> MasterManager::Preload(const std::vector<TKey>& keys) {
    auto all = std::make_shared<PreloadAll<TValue>>();
    if (keys.empty()) {
        all->done = true;
        return all;
    }
    std::vector<std::shared_ptr<const Kiln::Master::Preload<TValue>>> parts;
    parts.reserve(keys.size());
    for (const auto& key : keys)
        parts.push_back(Preload<TKey, TValue>(key));
    // Looked at every frame after its parts, so it ends in the frame the last of them does.
    _checks.push_back({0, 0, [parts = std::move(parts), all] {
                           for (const auto& part : parts) {
                               if (!part->done)
                                   return false;
                           }
                           all->records.reserve(parts.size());
                           for (const auto& part : parts)
                               all->records.push_back(part->record);
                           all->done = true;
                           return true;
                       }});
    return all;
}

}  // namespace Kiln::Master
