#pragma once
// A test's own app context: made new, so that nothing an earlier test left (objects, routines,
// input, mounts, kept layouts, services, the player's document, ...) is in it. Quiet on standard
// error, with an empty preference store in memory. A fixture holds one as its first member, so
// that the clock of its runner and its UI systems belong to it.

#include <memory>

#include "engine/context/app_context.h"

namespace Testing {

class TestContext {
public:
    TestContext();
    ~TestContext();
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    // Destroys the context and makes a new one in its place.
    void Renew();
    // Destroys every scene object now, before the members that outlive them in a fixture go.
    void DestroyObjects() { _context->DestroyObjects(); }

private:
    std::unique_ptr<Engine::AppContext> _context;
};

}  // namespace Testing
