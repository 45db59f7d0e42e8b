#pragma once
// The chapter's title animation over the story reader: it plays once with the music paused,
// cannot be closed while it runs, and closes by itself when it has played through.

#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"
#include "master/main_form.h"

namespace Kiln::Controllers::Main {

class MainStoryStartAnimation final : public ModalViewController {
public:
    struct ParameterKey {
        static constexpr std::string_view MainForm = "MainForm";
    };
    static constexpr std::string_view AnimationState = "Base Layer.MainStoryStartAnimation";
    static constexpr double CheckPeriodSeconds = 0.01;

    static void Bind(Engine::ClassBuilder<MainStoryStartAnimation>& c) {
        c.Base<ModalViewController>()
            .Field("_mainStoryStartAnimation", &MainStoryStartAnimation::_mainStoryStartAnimation)
            .Field("_animationTitle", &MainStoryStartAnimation::_animationTitle)
            .PrefabPath("Prefabs/Main/MainStoryStartAnimationController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    void OnDidAppear() override;
    // Ignored while the animation runs.
    void Dismiss() override;

    bool IsStarting() const { return _starting; }

private:
    Engine::Task<> WaitForTheEnd();
    bool HasPlayedOnce() const;

    Engine::Weak<Engine::Animator> _mainStoryStartAnimation;
    Engine::Weak<Engine::Text> _animationTitle;
    std::shared_ptr<const Kiln::Entities::Forms::MainForm> _mainForm;
    bool _starting = false;
};

}  // namespace Kiln::Controllers::Main
