#pragma once
// The ad service on a desktop: there is no video network, so a video is the clip the game
// gives (an in-game sponsor break). It is ready once the service has started and the clip has
// loaded; without a clip nothing is ever ready and a shown video fails, so a desktop never hands
// out the reward for free.

#include <memory>

#include "engine/platform/ad_service.h"
#include "engine/platform/rewarded_clip.h"

namespace Engine::Platform {

class DesktopAdService final : public AdService {
public:
    explicit DesktopAdService(std::shared_ptr<RewardedClip> clip = nullptr);

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> done) override;

private:
    std::shared_ptr<RewardedClip> _clip;
    bool _initialized = false;
    // Shared with the clip's callback, which may outlive a replaced service.
    std::shared_ptr<bool> _playing = std::make_shared<bool>(false);
};

}  // namespace Engine::Platform
