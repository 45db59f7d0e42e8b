/*
 * Replaces one app context with another, at construction and on each Renew().
 */
#include "support/test_context.h"

#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

namespace Testing {

TestContext::TestContext() {
    Renew();
}

TestContext::~TestContext() = default;

void TestContext::Renew() {
    // Assignment alone would build the new context while the old one still lived.
    _context.reset();
    _context = std::make_unique<Engine::AppContext>();
    Engine::Log::SetStderrEnabled(false);
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
}

}  // namespace Testing
