/*
 * Two sharing variants that contact no service: one logs each share, the other appends it to
 * `calls` in order. In both, the text-only overload forwards with no picture, so a single overload
 * does the work.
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

}  // namespace Engine::Platform
