#include "engine/platform/ad_service_desktop.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Platform {

void DesktopAdService::Initialize(const std::string& gameId, bool testMode) {
    _initialized = true;
    Log::Info(
        fmt::format("Ad service: started for game {}{}", gameId, testMode ? " in test mode" : ""));
}

bool DesktopAdService::IsReady(const std::string&) const {
    return _initialized;
}

void DesktopAdService::Show(const std::string& placementId, std::function<void(ShowResult)> done) {
    if (!_initialized) {
        Log::Warning(
            fmt::format("Ad service: {} shown before the service was started", placementId));
        if (done)
            done(ShowResult::Failed);
        return;
    }
    if (done)
        done(ShowResult::Finished);
}

}  // namespace Engine::Platform
