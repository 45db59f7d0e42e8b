/*
 * Plays the given clip in place of a video and guards it with a shared playing flag. Initialize
 * prepares the clip, and until then IsReady says no and Show fails.
 */
#include "engine/platform/ad_service_desktop.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Platform {

DesktopAdService::DesktopAdService(std::shared_ptr<RewardedClip> clip) : _clip(std::move(clip)) {}

void DesktopAdService::Initialize(const std::string& gameId, bool testMode) {
    _initialized = true;
    Log::Info(
        fmt::format("Ad service: started for game {}{}", gameId, testMode ? " in test mode" : ""));
    if (_clip)
        _clip->Prepare();
    else
        Log::Warning("Ad service: this build has no clip to show, so no video is ever ready");
}

bool DesktopAdService::IsReady(const std::string&) const {
    return _initialized && !*_playing && _clip && _clip->IsReady();
}

void DesktopAdService::Show(const std::string& placementId, std::function<void(ShowResult)> done) {
    // Each refusal is logged and answered with Failed before Show returns.
    auto fail = [&](const std::string& why) {
        Log::Warning(fmt::format("Ad service: {} cannot be shown: {}", placementId, why));
        if (done)
            done(ShowResult::Failed);
    };
    if (!_initialized)
        return fail("the service was not started");
    if (!_clip || !_clip->IsReady())
        return fail("the clip is not loaded");
    if (*_playing)
        return fail("a video is already playing");
    *_playing = true;
    // The callback holds the flag itself, not the service. It clears the flag before calling done,
    // so done may start another video.
    _clip->Play([playing = _playing, done = std::move(done)](ShowResult result) {
        *playing = false;
        if (done)
            done(result);
    });
}

}  // namespace Engine::Platform
