#pragma once
// An ad service for tests: answers what the test sets and remembers every call.

#include <vector>

#include "engine/platform/ad_service.h"

namespace Engine::Platform {

class RecordingAdService final : public AdService {
public:
    struct Call {
        std::string method;
        std::string argument;  // the game id or the placement
        bool testMode = false;
        bool operator==(const Call&) const = default;
    };

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    // Answers `result` at once unless `holdResult` is set; then `Complete` answers later.
    void Show(const std::string& placementId, std::function<void(ShowResult)> done) override;
    void Complete(ShowResult outcome);

    bool supported = true;
    bool initialized = false;
    bool ready = true;
    ShowResult result = ShowResult::Finished;
    bool holdResult = false;
    std::vector<Call> calls;

private:
    std::function<void(ShowResult)> _pending;
};

}  // namespace Engine::Platform
