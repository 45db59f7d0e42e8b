#pragma once
// The sponsor break as the desktop ad service's clip: ready once its layout and pictures are
// loaded, played as a dialog over everything, its outcome reported when it has closed.

#include <optional>

#include "engine/layout/layout.h"
#include "engine/platform/rewarded_clip.h"

namespace Kiln::Controllers::Main {

class SponsorBreakClip final : public Engine::Platform::RewardedClip {
public:
    void Prepare() override;
    bool IsReady() const override { return _layout.has_value(); }
    void Play(std::function<void(Engine::Platform::ShowResult)> done) override;

private:
    // Held so that its pictures stay loaded for the next break.
    std::optional<Engine::Layout> _layout;
};

}  // namespace Kiln::Controllers::Main
