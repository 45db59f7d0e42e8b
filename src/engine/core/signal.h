#pragma once
// Signal<Args...>: callbacks connected for as long as the returned Connection lives. Emitting
// calls the callbacks connected when it began; one disconnected meanwhile is skipped.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/connection.h"

namespace Engine {

template <class... Args>
class Signal {
public:
    [[nodiscard]] Connection Connect(std::function<void(Args...)> callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        _slots.push_back(slot);
        std::weak_ptr<Slot> weak = slot;
        return Connection([weak] {
            if (auto s = weak.lock())
                s->connected = false;
        });
    }

    void Emit(Args... args) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->connected; });
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->connected)
                slot->callback(args...);
        }
    }

    size_t Count() const {
        size_t count = 0;
        for (const auto& slot : _slots)
            count += slot->connected;
        return count;
    }

private:
    struct Slot {
        std::function<void(Args...)> callback;
        bool connected;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace Engine
