#pragma once
// Weak<T>: a handle to a scene object, component or scene that knows when its target is gone.
// Queues, callbacks and fields hold these instead of raw pointers. A target marked for
// destruction stays reachable until the end of the frame, when it is freed.

#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : _target(target) {
        if (target)
            _life = static_cast<const Object*>(target)->LifeToken();
    }
    Weak(T& target) : Weak(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    bool IsAlive() const { return !_life.expired() && _target; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Weak(); }

    // Two handles are equal when they were made from the same target, alive or not.
    friend bool operator==(const Weak& a, const Weak& b) { return a._target == b._target; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace Engine
