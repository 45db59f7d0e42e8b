/*
 * Checks the easing curves in two ways: rules that the listed curves share, such as their end
 * points and the round trip through their names, and a table of single points that pins down their
 * shapes. Names must match exactly; EaseFromName answers a wrong one with an empty result, while
 * reading it from JSON throws.
 */
#include "engine/anim/ease.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Ease;
using Engine::Evaluate;

namespace {
// Kept by hand: a curve missing from this list still compiles but is not checked by the shared
// rules.
constexpr Ease Every[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack, Ease::OutBounce,
};
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideAndKeepsItsName) {
    for (Ease ease : Every) {
        const std::string name(Engine::NameOf(ease));
        SCOPED_TRACE(name);
        // Compared exactly, not nearly: a curve that ended just short of 1 would leave an
        // animation beside its target.
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0);
        EXPECT_EQ(Evaluate(ease, 3), 1);
        // In-out curves pass the middle at the middle.
        if (name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6);
        }
        // The name must lead back to the same curve both directly and through JSON, so two curves
        // cannot share a name.
        EXPECT_EQ(Engine::EaseFromName(name), ease);
        EXPECT_EQ(nlohmann::json(name).get<Ease>(), ease);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // The values follow from the usual formulas: InOutCubic at 0.25 is 4t³ = 4 × 0.015625 =
    // 0.0625, and OutQuad at 0.5 is 1 - 0.5² = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InCirc, 0.5f, 0.1339746f},  // 1 - sqrt(1 - t²)
        {Ease::InCirc, 0.9f, 0.5641101f},
        {Ease::OutCubic, 0.5f, 0.875f},  // 1 - (1 - t)³
        {Ease::OutCubic, 0.2f, 0.488f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::InBack, 0.2f, -0.0464506f},  // dips below the start first
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Engine::NameOf(c.ease)) + " at " + std::to_string(c.progress));
        EXPECT_NEAR(Evaluate(c.ease, c.progress), c.expected, 1e-5);
    }
}

TEST(Ease, UnknownNamesAreRefused) {
    EXPECT_FALSE(Engine::EaseFromName("OutCubicc"));
    // Case counts: only "OutCubic" is the name.
    EXPECT_FALSE(Engine::EaseFromName("outcubic"));
    EXPECT_THROW(nlohmann::json("Bouncy").get<Ease>(), nlohmann::json::type_error);
    // A JSON value that is not a string is refused with the same exception as an unknown name.
    EXPECT_THROW(nlohmann::json(3).get<Ease>(), nlohmann::json::type_error);
}
