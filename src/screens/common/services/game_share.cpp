/*
 * Turns a share request into a single log warning that carries the text and tells whether a
 * picture was given.
 */
#include "screens/common/services/game_share.h"

#include "engine/log/log.h"

namespace Kiln::Services::GameShare {

void TweetImage(const std::string& text, std::shared_ptr<const Engine::Sprite> picture) {
    Engine::Log::Warning("GameShare: sharing is not available in this build: " + text +
                         (picture ? " (with a picture)" : " (without a picture)"));
}

std::string FooterText() {
    return {};
}

}  // namespace Kiln::Services::GameShare
