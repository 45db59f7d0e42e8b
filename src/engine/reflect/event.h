#pragma once
// Event: the calls a layout binds to a component's event field (a button's onClick names the
// handlers to call), plus listeners added by code. Calls to a destroyed target are skipped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace Engine {

class Event {
public:
    // `handler` is the bound handler's name, kept so a script can find "the button bound to X".
    void AddCall(Weak<Component> target, std::function<void(Component&)> call,
                 std::string handler = {});
    void AddListener(std::function<void()> listener);
    void Invoke() const;
    size_t CallCount() const { return _calls.size(); }
    bool IsBoundTo(std::string_view handler) const;
    // The names of the bound handlers, in order.
    std::vector<std::string_view> Handlers() const;
    void RemoveAllListeners() { _listeners.clear(); }

private:
    struct Call {
        Weak<Component> target;
        std::function<void(Component&)> call;
        std::string handler;
    };
    std::vector<Call> _calls;
    std::vector<std::function<void()>> _listeners;
};

}  // namespace Engine
