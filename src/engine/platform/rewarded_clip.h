#pragma once
// What a desktop shows for a rewarded video: a clip the game supplies (its own art and music),
// since there is no video network to fetch one from. It takes its time, can be skipped, and
// says how it ended.

#include <functional>

#include "engine/platform/ad_service.h"

namespace Engine::Platform {

class RewardedClip {
public:
    virtual ~RewardedClip() = default;

    // Loads what the clip needs; called when the ad service starts.
    virtual void Prepare() = 0;
    // True once Prepare has loaded everything.
    virtual bool IsReady() const = 0;
    // Plays the clip; `done` gets the outcome once it has closed.
    virtual void Play(std::function<void(ShowResult)> done) = 0;
};

}  // namespace Engine::Platform
