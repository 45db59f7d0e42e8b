#pragma once
// Sharing in a browser: through the Web Share API with the picture where the browser offers it
// (phones); else the picture is downloaded and the text copied. The browser answers later, so
// what happened is reported through onShared when it has.

#include <functional>

#include "engine/platform/desktop_share.h"
#include "engine/platform/twitter_share.h"

namespace Engine::Platform {

class BrowserShare final : public ITwitterShare {
public:
    void Tweet(const std::string& text) override;
    void Tweet(const std::string& text, const std::optional<std::string>& textureUrl) override;

    std::function<void(const ShareReport&)> onShared;

    // The page's answer to one share (called from its script).
    void Report(const ShareReport& report) const;
};

}  // namespace Engine::Platform
