// What goes into the kept layer and what is drawn over it, frame by frame.

#include "engine/ui/still_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Footprint;
using Engine::StillLayer;
using Step = StillLayer::Step;

// A full-screen background, a logo, a band below the logo and a text on the band.
DrawList Title(float logoY, float textOpacity) {
    // Commands are drawn in list order, so a later one can cover an earlier one. The logo spans y
    // from logoY to logoY + 40 and the band 120 to 140, so they overlap only once logoY passes 80.
    // The text lies inside the band.
    return {DrawCommand{nullptr, {}, {0, 0, 100, 200}, {0.2f, 0.1f, 0.3f, 1}, std::nullopt},
            DrawCommand{nullptr, {}, {10, logoY, 80, 40}, {1, 1, 1, 1}, std::nullopt},
            DrawCommand{nullptr, {}, {0, 120, 100, 20}, {0, 0, 0, 0.5f}, std::nullopt},
            DrawCommand{nullptr, {}, {20, 125, 60, 10}, {1, 1, 1, textOpacity}, std::nullopt}};
}

// A Footprint holds two corners, while a command's dest holds a corner and a size. They read alike
// here only because the origin is zero.
constexpr Footprint kScreen{0, 0, 100, 200};
constexpr double kFrame = 1.0 / 60;

std::vector<Footprint> Footprints(const DrawList& list) {
    std::vector<Footprint> footprints;
    for (const DrawCommand& command : list)
        footprints.push_back(Engine::FootprintOf(command.dest, {0, 0, 100, 200}));
    return footprints;
}

TEST(StillLayerTest, KeepsWhatStaysStillAndRebuildsOnlyWhenItChanges) {
    struct Frame {
        std::string what;
        DrawList list;
        // Passed straight to Plan. False stands for a resized output, after which even an
        // unchanged list has to be drawn in full.
        bool sameOutput;
        Step step;
        std::vector<bool> moving;  // checked unless the step draws everything
    };
    // The fifth command makes this list longer than the one before it, so commands can no longer
    // be compared index by index.
    const DrawList withButton = [] {
        DrawList list = Title(20, 1);
        list.push_back(DrawCommand{nullptr, {}, {40, 160, 20, 20}, {1, 0, 0, 1}, std::nullopt});
        return list;
    }();
    // The order of the rows matters, since each is compared with the row before and the layer
    // remembers what was moving. At logoY 90 the logo covers y 90 to 130 and reaches the band, so
    // the band counts as moving though its own command is unchanged. Rebuild is expected when the
    // moving set changes or no layer is held, Composite when the kept layer still fits.
    const std::vector<Frame> frames = {
        {"the first frame knows nothing", Title(20, 1), true, Step::DrawAll, {}},
        {"the logo moves: the rest is kept",
         Title(22, 1),
         true,
         Step::Rebuild,
         {false, true, false, false}},
        {"only the logo moves again",
         Title(24, 1),
         true,
         Step::Composite,
         {false, true, false, false}},
        {"nothing changed (a capture)",
         Title(24, 1),
         true,
         Step::Composite,
         {false, true, false, false}},
        {"the text breathes: a still command changed",
         Title(26, 0.8f),
         true,
         Step::Rebuild,
         {false, true, false, true}},
        {"both move as before", Title(20, 0.6f), true, Step::Composite, {false, true, false, true}},
        {"the logo comes over the band drawn after it",
         Title(90, 0.5f),
         true,
         Step::Rebuild,
         {false, true, true, true}},
        {"the band stays over the logo",
         Title(95, 0.4f),
         true,
         Step::Composite,
         {false, true, true, true}},
        {"the window was resized", Title(95, 0.4f), false, Step::DrawAll, {}},
        {"after it nothing is trusted yet",
         Title(96, 0.4f),
         true,
         Step::Rebuild,
         {false, true, true, true}},
        {"another set of commands", withButton, true, Step::DrawAll, {}},
    };
    StillLayer layer;
    DrawList previous;
    double now = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        // Eleven frames last under 0.2 seconds, too short for a moving command to settle, so the
        // row where nothing changed still expects the logo to be moving.
        now += kFrame;
        const Step step = layer.Plan(now, frame.list, previous, Footprints(frame.list), kScreen,
                                     frame.sameOutput);
        EXPECT_EQ(step, frame.step);
        if (step != Step::DrawAll) {
            EXPECT_EQ(layer.Moving(), frame.moving);
        }
        // Plan finds the changes by comparing with this list, so it must be the one given to the
        // call just before.
        previous = frame.list;
    }
}

// A dialog fades in over a page where one label ticks once a second: once the fade has stood
// still a while its backdrop and panel go into the layer, and each tick draws only the label.
TEST(StillLayerTest, WhatStopsMovingGoesIntoTheLayer) {
    // The opacity changes the backdrop and the panel, the tick only the label. The label lies
    // inside the panel, so it moves along whenever the panel does.
    auto dialog = [](float opacity, float tick) {
        return DrawList{
            DrawCommand{nullptr, {}, {0, 0, 100, 200}, {0.2f, 0.1f, 0.3f, 1}, std::nullopt},
            DrawCommand{nullptr, {}, {0, 0, 100, 200}, {0, 0, 0, 0.5f * opacity}, std::nullopt},
            DrawCommand{nullptr, {}, {10, 60, 80, 80}, {1, 1, 1, opacity}, std::nullopt},
            DrawCommand{nullptr, {}, {30, 90, 40, 10}, {tick, 0, 0, 1}, std::nullopt}};
    };
    struct Frame {
        std::string what;
        double at;
        DrawList list;
        Step step;
        std::vector<bool> moving;
    };
    // The last fade change is at about 0.03 s. At 0.3 it has stood still for some 0.27 s, which is
    // not enough to settle; at 1.3 it is some 1.27 s, which is. The wait must lie between the two.
    // The label changes at each tick and so stays out of the layer.
    const std::vector<Frame> frames = {
        {"the dialog opens", 0, dialog(0, 0), Step::DrawAll, {}},
        {"it fades in", kFrame, dialog(0.5f, 0), Step::Rebuild, {false, true, true, true}},
        {"the fade ends", 2 * kFrame, dialog(1, 0), Step::Composite, {false, true, true, true}},
        {"a tick soon after", 0.3, dialog(1, 0.1f), Step::Composite, {false, true, true, true}},
        {"the next tick: the fade stood still",
         1.3,
         dialog(1, 0.2f),
         Step::Rebuild,
         {false, false, false, true}},
        {"and the next", 2.3, dialog(1, 0.3f), Step::Composite, {false, false, false, true}},
    };
    StillLayer layer;
    DrawList previous;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.what);
        const Step step =
            layer.Plan(frame.at, frame.list, previous, Footprints(frame.list), kScreen, true);
        EXPECT_EQ(step, frame.step);
        if (step != Step::DrawAll) {
            EXPECT_EQ(layer.Moving(), frame.moving);
        }
        previous = frame.list;
    }
}

TEST(StillLayerTest, EverythingMovingKeepsNoLayer) {
    StillLayer layer;
    const DrawList first = Title(20, 1);
    ASSERT_EQ(layer.Plan(0, first, {}, Footprints(first), kScreen, true), Step::DrawAll);
    // The logo and the text differ through the arguments, the background and the band through the
    // two lines below. All four commands change, which leaves nothing to keep.
    DrawList all = Title(22, 0.5f);
    all[0].tint.r = 0.9f;
    all[2].tint.a = 0.7f;
    EXPECT_EQ(layer.Plan(kFrame, all, first, Footprints(all), kScreen, true), Step::DrawAll);
}

// Copying the layer costs its pixels: with only a small picture still, drawing all is cheaper.
TEST(StillLayerTest, AStillPartSmallerThanTheCopyKeepsNoLayer) {
    const DrawList first = {DrawCommand{nullptr, {}, {0, 0, 100, 100}, {1, 1, 1, 1}, std::nullopt},
                            DrawCommand{nullptr, {}, {0, 150, 10, 10}, {1, 0, 0, 1}, std::nullopt}};
    // The large square moves to y 5 to 105 and stays clear of the small one at 150, which is
    // therefore still. Keeping it would save 100 pixels against a copy of 100 x 200 = 20000.
    DrawList next = first;
    next[0].dest.y = 5;
    StillLayer layer;
    ASSERT_EQ(layer.Plan(0, first, {}, Footprints(first), kScreen, true), Step::DrawAll);
    EXPECT_EQ(layer.Plan(kFrame, next, first, Footprints(next), kScreen, true), Step::DrawAll);
    // A copy no larger than the still square pays.
    EXPECT_EQ(layer.Plan(2 * kFrame, first, next, Footprints(first), {0, 150, 10, 160}, true),
              Step::Rebuild);
}

TEST(StillLayerTest, CommandsDrawnOverMovingOnesMoveWithThem) {
    struct Case {
        std::string what;
        std::vector<Footprint> footprints;
        std::vector<bool> moving;
        std::vector<bool> spread;
    };
    // In the chain the first and third boxes never meet (10 < 18), so the third is marked only if
    // the mark just given to the second is already seen. Marks run forward in draw order and never
    // back to an earlier command.
    const std::vector<Case> cases = {
        {"a later overlapping command",
         {{0, 0, 10, 10}, {5, 5, 15, 15}},
         {true, false},
         {true, true}},
        {"an earlier one stays below",
         {{0, 0, 10, 10}, {5, 5, 15, 15}},
         {false, true},
         {false, true}},
        {"touching edges do not overlap",
         {{0, 0, 10, 10}, {10, 0, 20, 10}},
         {true, false},
         {true, false}},
        {"through a chain",
         {{0, 0, 10, 10}, {8, 0, 20, 10}, {18, 0, 30, 10}},
         {true, false, false},
         {true, true, true}},
        {"a command clipped away overlaps nothing",
         {{0, 0, 10, 10}, {}, {2, 2, 4, 4}},
         {true, false, false},
         {true, false, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Engine::SpreadOverMoving(test.footprints, test.moving), test.spread);
    }
}

TEST(StillLayerTest, FootprintsRoundOutwardsWithinTheClip) {
    // The near edges round down and the far ones up: 10.2 + 20 = 30.2 gives 31, and 5.5 + 10 =
    // 15.5 gives 16. Partly covered pixels thus belong to the footprint.
    const Footprint inside = Engine::FootprintOf({10.2f, 5.5f, 20, 10}, {0, 0, 100, 100});
    EXPECT_EQ(inside.x0, 10);
    EXPECT_EQ(inside.y0, 5);
    EXPECT_EQ(inside.x1, 31);
    EXPECT_EQ(inside.y1, 16);
    // The clip is applied as well as the rounding: the right edge is cut from 60 to 30.5, then
    // rounded up to 31.
    const Footprint clipped = Engine::FootprintOf({10, 10, 50, 50}, {0, 0, 30.5f, 20});
    EXPECT_EQ(clipped.x1, 31);
    EXPECT_EQ(clipped.y1, 20);
    EXPECT_TRUE(Engine::FootprintOf({10, 10, 5, 5}, {20, 20, 5, 5}).IsEmpty());
}

}  // namespace
