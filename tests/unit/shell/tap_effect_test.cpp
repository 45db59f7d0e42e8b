// Effects at taps: at most five, the oldest reused for a sixth tap; none while switched off.

#include "widgets/tap_effect.h"
#include "shell_fixture.h"

namespace Testing {
namespace {

using Kiln::Utility::UI::TapEffect;

// Drives the tap effect with real taps on a plain page and checks what it keeps under its owner.
// SetUp leaves the effect switched on. The tests then compare EffectCount, the effects in use,
// with EffectObjects, the owner's children, which include one preloaded object outside that count.
class TapEffectTest : public ShellTest {
protected:
    void SetUp() override {
        ReachPlainPage();
        effect = TapEffect::Instance();
        ASSERT_NE(effect, nullptr);
        // The splash switched it off; the home page switches it on again.
        effect->SetEnabled(true);
    }
    // Children already being destroyed can still be listed under the owner, so they are left out.
    size_t EffectObjects() {
        size_t count = 0;
        for (size_t i = 0; i < effect->Owner().ChildCount(); ++i)
            count += !effect->Owner().Child(i).IsDestroying();
        return count;
    }
    TapEffect* effect = nullptr;
};

TEST_F(TapEffectTest, SixQuickTapsLeaveFiveEffectsTheFirstMovedToTheSixthTap) {
    const Engine::Vector2 taps[] = {{100, 100}, {200, 200}, {300, 300},
                                    {400, 400}, {500, 500}, {600, 650}};
    // The sixth tap finds five effects in use and takes over the one from taps[0], so the list
    // runs from taps[1] at the front to taps[5] at the back.
    for (const auto& at : taps)
        TapAt(at);
    ASSERT_EQ(effect->EffectCount(), TapEffect::MaxEffectCount);
    EXPECT_EQ(EffectObjects(), TapEffect::MaxEffectCount + 1)
        << "five effects and the preloaded one";
    Engine::SceneObject& newest = *effect->Effects().back();
    EXPECT_EQ(newest.Rect().anchoredPosition, taps[5]);
    EXPECT_TRUE(newest.ActiveSelf());
    EXPECT_EQ(effect->Effects().front()->Rect().anchoredPosition, taps[1])
        << "the second tap is now the oldest";
}

TEST_F(TapEffectTest, SwitchingItOffRemovesTheEffectsAndIgnoresTaps) {
    TapAt({100, 100});
    TapAt({200, 200});
    ASSERT_EQ(effect->EffectCount(), 2u);
    effect->SetEnabled(false);
    // This tap comes after the switch, so an effect made for it would show in both counts.
    TapAt({300, 300});
    runner.RunFrames(1);
    EXPECT_EQ(effect->EffectCount(), 0u);
    EXPECT_EQ(EffectObjects(), 1u) << "only the preloaded effect is left";
}

}  // namespace
}  // namespace Testing
