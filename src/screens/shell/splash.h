#pragma once
// The first page: the maker's mark fades in and out, then the title page opens. Taps show no
// effect from here until the home page, and the back key does nothing.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "framework/base.h"

namespace Kiln::Controllers::Main {

class Splash final : public Base {
public:
    struct ParameterKey {};
    static constexpr double FadeInSeconds = 0.5;
    static constexpr double HoldSeconds = 0.8;
    static constexpr double FadeOutSeconds = 0.3;

    void OnWillAppear() override;
    void Dismiss() override {}

    static void Bind(Engine::ClassBuilder<Splash>& c) {
        c.Base<Base>()
            .Field("_splashImage", &Splash::_splashImage)
            .PrefabPath("Prefabs/Main/SplashController");
    }

private:
    Engine::Task<> Sequence();
    Engine::Task<> Fade(float from, float to, double seconds);

    Engine::Weak<Engine::Image> _splashImage;
};

}  // namespace Kiln::Controllers::Main
