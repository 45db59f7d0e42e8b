/*
 * Supplies a share that only logs, one that appends to a list, and the process-wide slot for the
 * one in use. In both classes the text-only overload forwards with no picture, so a recorded
 * text-only call equals one made with std::nullopt.
 */
#include "engine/platform/twitter_share.h"

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Platform {

void TwitterShareOther::Tweet(const std::string& text) {
    Tweet(text, std::nullopt);
}

void TwitterShareOther::Tweet(const std::string& text,
                              const std::optional<std::string>& textureUrl) {
    Log::Info(fmt::format("text: {0}, capture: {1}", text, textureUrl.value_or("")));
}

void RecordingTwitterShare::Tweet(const std::string& text) {
    Tweet(text, std::nullopt);
}

void RecordingTwitterShare::Tweet(const std::string& text,
                                  const std::optional<std::string>& textureUrl) {
    calls.push_back({text, textureUrl});
}

namespace Share {

namespace {
std::shared_ptr<ITwitterShare>& Installed() {
    static std::shared_ptr<ITwitterShare> share;
    return share;
}
}  // namespace

// Returns a shared owner, so a caller's share stays alive even if Install replaces it meanwhile.
std::shared_ptr<ITwitterShare> Current() {
    auto& share = Installed();
    if (!share)
        share = std::make_shared<TwitterShareOther>();
    return share;
}

void Install(std::shared_ptr<ITwitterShare> share) {
    Installed() = std::move(share);
}

}  // namespace Share

}  // namespace Engine::Platform
