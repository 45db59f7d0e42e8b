/*
 * Runs two lists in the order they were added, first the calls aimed at components, then the plain
 * listeners.
 */
#include "engine/reflect/event.h"

namespace Engine {

void Event::AddCall(Weak<Component> target, std::function<void(Component&)> call,
                    std::string handler) {
    _calls.push_back(Call{std::move(target), std::move(call), std::move(handler)});
}

// Matches by name alone, even when the call's target is already destroyed.
bool Event::IsBoundTo(std::string_view handler) const {
    for (const auto& call : _calls) {
        if (call.handler == handler)
            return true;
    }
    return false;
}

void Event::AddListener(std::function<void()> listener) {
    _listeners.push_back(std::move(listener));
}

void Event::Invoke() const {
    // Copies: a handler may add listeners or destroy the component that owns this event.
    const auto calls = _calls;
    // Listeners added or cleared during this run count only from the next Invoke.
    const auto listeners = _listeners;
    for (const auto& call : calls) {
        if (Component* target = call.target.Get())
            call.call(*target);
    }
    for (const auto& listener : listeners)
        listener();
}

// The views point into the stored calls, so use them before another AddCall or the event's end.
std::vector<std::string_view> Event::Handlers() const {
    std::vector<std::string_view> names;
    for (const auto& call : _calls) {
        if (!call.handler.empty())
            names.push_back(call.handler);
    }
    return names;
}

}  // namespace Engine
