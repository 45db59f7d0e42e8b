#pragma once
// The sponsor break as the desktop ad service's clip: ready once its layout is found, played as a
// dialog over everything, its outcome reported when it has closed. Its pictures (some 8 MB
// decoded) are loaded when it plays, not held for the whole run.

#include "engine/platform/rewarded_clip.h"

namespace Kiln::Controllers::Main {

class SponsorBreakClip final : public Engine::Platform::RewardedClip {
public:
    void Prepare() override;
    bool IsReady() const override { return _ready; }
    void Play(std::function<void(Engine::Platform::ShowResult)> done) override;

private:
    bool _ready = false;
};

}  // namespace Kiln::Controllers::Main
