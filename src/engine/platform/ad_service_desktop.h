#pragma once
// The ad service on a desktop: there is no video network, so it says it is supported, is ready
// once initialized, and every video "plays" to the end at once. The player gets the reward a
// phone would give for watching.

#include "engine/platform/ad_service.h"

namespace Engine::Platform {

class DesktopAdService final : public AdService {
public:
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> done) override;

private:
    bool _initialized = false;
};

}  // namespace Engine::Platform
