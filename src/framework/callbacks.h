#pragma once
// The callback shapes of the framework. Every callback argument may be empty; the framework
// calls only those that are set.

#include <functional>

class Controller;

// True on success: loaded, or allowed to close.
using Completion = std::function<void(bool)>;
// Receives the controller that was created (none when it is not of the class asked for).
using ControllerCallback = std::function<void(Controller*)>;
using ErrorCallback = std::function<void()>;

template <class F, class... Args>
void CallIfSet(const F& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}
