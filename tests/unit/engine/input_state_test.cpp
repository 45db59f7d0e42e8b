/*
 * Checks that pointer input is kept as one-frame edges plus a lasting held state. Events are fed
 * in between frames, systems read them during the next frame, and the end of that frame clears the
 * edges.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "world_fixture.h"

using Engine::InputState;
using Engine::Vector2;

TEST(InputState, EdgesLastOneFrameAndAQuickTapShowsBoth) {
    struct Case {
        const char* name;
        void (*feed)(InputState&);
        bool down, held, up;
    };
    const Case cases[] = {
        {"press",
         [](InputState& s) {
             s.PointerPressed({1, 2});
         },
         true, true, false},
        {"tap between frames",
         [](InputState& s) {
             s.PointerPressed({1, 2});
             s.PointerReleased({3, 4});
         },
         true, false, true},
        {"release without press",
         [](InputState& s) {
             s.PointerReleased({3, 4});
         },
         false, false, false},
    };
    for (const auto& c : cases) {
        InputState state;
        c.feed(state);
        EXPECT_EQ(state.PointerWentDown(), c.down) << c.name;
        EXPECT_EQ(state.PointerHeld(), c.held) << c.name;
        EXPECT_EQ(state.PointerWentUp(), c.up) << c.name;
        // Ends only the edges. Held changes with press and release alone, so a long press stays
        // held over many frames.
        state.EndFrame();
        EXPECT_FALSE(state.PointerWentDown() || state.PointerWentUp()) << c.name;
        EXPECT_EQ(state.PointerHeld(), c.held) << c.name << ": holding lasts";
    }
}

class InputInFrames : public Testing::WorldTest {};

TEST_F(InputInFrames, ThePressFedBeforeAFrameIsSeenDuringItOnly) {
    auto& input = Engine::Input::Current();
    int downs = 0;
    Vector2 where;
    auto system = Engine::World::Current().AddSystem(Engine::FrameStep::PointerDispatch, [&] {
        if (input.PointerWentDown())
            ++downs, where = input.PointerPosition();
    });
    input.PointerPressed({10, 20});
    input.BackPressed();
    EXPECT_TRUE(input.BackWentDown());
    // Three frames run but one press is counted, since the first frame's end clears it.
    runner.RunFrames(3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(where, (Vector2{10, 20}));
    EXPECT_FALSE(input.BackWentDown());
    system.Disconnect();
    // The pointer is still held from the first press, so it is released first to make the next
    // press a new edge that a connected system would count.
    input.PointerReleased({10, 20});
    input.PointerPressed({1, 1});
    runner.RunFrames(1);
    EXPECT_EQ(downs, 1) << "a disconnected system is not run";
}
