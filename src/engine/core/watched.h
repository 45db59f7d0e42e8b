#pragma once
// A field whose owner hears when its value really changes: reads see the plain value, and an
// assignment of a different value tells the owner, so what is drawn from the field can be
// redrawn without looking at every field every frame. A copy keeps the value, not the owner.

#include <concepts>
#include <ostream>
#include <type_traits>
#include <utility>

namespace Engine {

class Watcher {
public:
    virtual void WatchedChanged() = 0;

protected:
    ~Watcher() = default;
};

template <class T>
class Watched {
public:
    Watched() = default;
    Watched(const T& value) : _value(value) {}  // NOLINT: reads and writes as a plain field
    Watched(Watcher* owner, T value) : _value(std::move(value)), _owner(owner) {}
    Watched(const Watched& other) : _value(other._value) {}
    Watched& operator=(const Watched& other) { return *this = other._value; }

    Watched& operator=(const T& value) { return Set(value); }
    Watched& operator=(T&& value) { return Set(std::move(value)); }
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Watched> &&
             std::is_assignable_v<T&, U&&>) Watched&
    operator=(U&& value) {
        return Set(std::forward<U>(value));
    }

    // Components give their fields an owner once they exist.
    void SetOwner(Watcher* owner) { _owner = owner; }

    operator const T&() const { return _value; }  // NOLINT: reads as a plain field
    const T& Get() const { return _value; }
    // Members of the value; a smart pointer passes on to what it points at.
    decltype(auto) operator->() const {
        if constexpr (requires { _value.operator->(); }) {
            return (_value);
        } else {
            return &_value;
        }
    }
    explicit operator bool() const
        requires(std::is_class_v<T>&& std::is_constructible_v<bool, const T&>) {
        return static_cast<bool>(_value);
    }
    // Changes a part of the value (one coordinate), telling the owner if it really changed.
    template <class F>
    void Change(F&& change) {
        T changed = _value;
        change(changed);
        *this = std::move(changed);
    }

    bool operator==(const Watched& other) const { return _value == other._value; }
    template <class U>
    requires std::equality_comparable_with<const T&, const U&>
    bool operator==(const U& other) const { return _value == other; }

    friend std::ostream& operator<<(std::ostream& out, const Watched& watched) requires
        requires(std::ostream& o, const T& v) {
        o << v;
    }
    { return out << watched._value; }

private:
    template <class U>
    Watched& Set(U&& value) {
        if constexpr (std::equality_comparable_with<const T&, const U&>) {
            if (_value == value)
                return *this;
        }
        _value = std::forward<U>(value);
        if (_owner)
            _owner->WatchedChanged();
        return *this;
    }

    T _value{};
    Watcher* _owner = nullptr;
};

template <class V>
struct Unwatched {
    using type = V;
};
template <class T>
struct Unwatched<Watched<T>> {
    using type = T;
};

}  // namespace Engine
