/*
 * Wraps the callable that undoes a subscription and runs it at most once; a move hands that duty
 * on and leaves the source empty.
 */
#pragma once
// A subscription that ends when this object is destroyed (or Disconnect is called).

#include <functional>
#include <utility>

namespace Engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            // The subscription held so far ends before the new one is taken over.
            Disconnect();
            _disconnect = std::exchange(other._disconnect, {});
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        // Emptied before the call, so a callback that reaches this connection again finds nothing
        // to run.
        if (auto disconnect = std::exchange(_disconnect, {}))
            disconnect();
    }
    bool IsConnected() const { return bool(_disconnect); }

private:
    std::function<void()> _disconnect;
};

}  // namespace Engine
