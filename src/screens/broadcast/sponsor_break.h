#pragma once
// The desktop's rewarded video: a sponsor's advert made of the game's own art, played full
// screen on the app clock. A progress bar runs for its length; the skip button appears after a
// few seconds. Watched to the end it reports finished, skipped it reports skipped.

#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/platform/ad_service.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class SponsorBreak final : public ModalViewController {
public:
    static constexpr std::string_view LayoutPath = "Prefabs/Main/SponsorBreakController";

    static void Bind(Engine::ClassBuilder<SponsorBreak>& c) {
        c.Base<ModalViewController>()
            .Field("_progressBar", &SponsorBreak::_progressBar)
            .Field("_skipButton", &SponsorBreak::_skipButton)
            .Field("_length", &SponsorBreak::_length)
            .Field("_skippableAfter", &SponsorBreak::_skippableAfter)
            .Handler("OnClickSkip", &SponsorBreak::OnClickSkip)
            .PrefabPath(std::string(LayoutPath));
    }

    void OnWillAppear() override;
    void OnClickSkip();
    // A video cannot be left with the back key before it may be skipped.
    void OnEscapeKey() override;

    // How the break ended; failed until it has.
    Engine::Platform::ShowResult Result() const { return _result; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    double Elapsed() const;
    void End(Engine::Platform::ShowResult result);

    Engine::Weak<Engine::Image> _progressBar;
    Engine::Weak<Engine::SceneObject> _skipButton;
    float _length = 15;
    float _skippableAfter = 5;
    double _startedAt = 0;
    bool _ended = false;
    Engine::Platform::ShowResult _result = Engine::Platform::ShowResult::Failed;
};

}  // namespace Kiln::Controllers::Main
