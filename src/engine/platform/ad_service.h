#pragma once
// The rewarded-video advertisement service of the device: whether it exists here, starting it
// with the app's identifier, whether a placement has a video ready, and showing one.

#include <functional>
#include <memory>
#include <string>

namespace Engine::Platform {

enum class ShowResult { Finished, Skipped, Failed };

class AdService {
public:
    virtual ~AdService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // `done` gets the outcome once the video has closed (on a later frame or at once).
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> done) = 0;
};

namespace Ads {
// The service in use: the desktop one unless another was installed.
AdService& Current();
void Install(std::shared_ptr<AdService> service);
}  // namespace Ads

}  // namespace Engine::Platform
