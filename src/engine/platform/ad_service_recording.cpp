/*
 * Logs Initialize and Show calls in order and answers from fields the test sets.
 */
#include "engine/platform/ad_service_recording.h"

#include <utility>

namespace Engine::Platform {

void RecordingAdService::Initialize(const std::string& gameId, bool testMode) {
    calls.push_back({"Initialize", gameId, testMode});
    initialized = true;
}

bool RecordingAdService::IsReady(const std::string&) const {
    return ready;
}

void RecordingAdService::Show(const std::string& placementId,
                              std::function<void(ShowResult)> done) {
    calls.push_back({"Show", placementId, false});
    if (holdResult) {
        _pending = std::move(done);
    } else if (done) {
        done(result);
    }
}

void RecordingAdService::Complete(ShowResult outcome) {
    // The pending callback is taken out before it runs, so a second Complete does nothing and the
    // callback may hold a new Show.
    if (auto done = std::exchange(_pending, nullptr))
        done(outcome);
}

}  // namespace Engine::Platform
