/*
 * Keeps the one ad service that callers share, creating the desktop service on demand.
 */
#include "engine/platform/ad_service.h"

#include "engine/platform/ad_service_desktop.h"

namespace Engine::Platform::Ads {

namespace {
std::shared_ptr<AdService>& Installed() {
    static std::shared_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& Current() {
    auto& service = Installed();
    if (!service)
        service = std::make_shared<DesktopAdService>();
    return *service;
}

// Installing null makes the next Current create a fresh desktop service.
void Install(std::shared_ptr<AdService> service) {
    Installed() = std::move(service);
}

}  // namespace Engine::Platform::Ads
