/*
 * Gives each UI test an emptied world and freshly reset input, event and focus state, all of which
 * are shared through Current(), so one test does not leak into the next. A test builds a canvas
 * with boxes and buttons, then sends pointer events. Each pointer helper records its event and
 * runs one frame, in which the UI handles it. Time moves only when Frame advances the virtual
 * clock.
 */
#pragma once
// A world with a canvas, the UI hooked into its frame loop and a virtual clock, and helpers to
// place boxes and move the pointer frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_systems.h"

namespace KilnTest {

class UiFixture : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    // A derived fixture that overrides this must call it first, since its own setup relies on the
    // clean state.
    void SetUp() override {
        world.Reset();
        Engine::Input::Current().Reset();
        Engine::EventSystem::Current().Reset();
        Engine::FocusNavigator::Current().Reset();
        Engine::Time::Install(clock);
    }
    void TearDown() override {
        // The world is emptied while the virtual clock is still installed, so whatever runs during
        // the reset still reads test time.
        world.Reset();
        Engine::Time::Install(nullptr);
    }

    Engine::SceneObject& MakeCanvas(const std::string& name, int depth = 0) {
        Engine::SceneObject& root = Engine::SceneObject::Create(name);
        root.AddComponent<Engine::Canvas>().sortingOrder = depth;
        root.AddComponent<Engine::GraphicRaycaster>();
        return root;
    }
    // A box with its bottom-left corner at (x, y) of its parent, in canvas units.
    static Engine::SceneObject& Box(Engine::SceneObject& parent, const std::string& name, float x,
                                    float y, float w, float h) {
        Engine::SceneObject& box = Engine::SceneObject::Create(name, &parent);
        auto& rect = box.Rect();
        // With both anchors and the pivot at the parent's corner, the position is a plain offset
        // and sizeDelta is the full size.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {w, h};
        return box;
    }
    // A button with an image, counting its clicks.
    Engine::Button& MakeButton(Engine::SceneObject& parent, const std::string& name, float x,
                               float y, float w, float h, int& clicks) {
        Engine::SceneObject& box = Box(parent, name, x, y, w, h);
        box.AddComponent<Engine::Image>();
        auto& button = box.AddComponent<Engine::Button>();
        // The counter is held by reference, so it must live as long as the button can still be
        // clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Frame() {
        // The clock goes first, so the frame already sees the new time.
        clock->Advance(FrameTime);
        world.RunFrame();
    }
    void Press(Engine::Vector2 at) {
        input().PointerPressed(at);
        Frame();
    }
    void MoveTo(Engine::Vector2 at) {
        input().PointerMoved(at);
        Frame();
    }
    void Release(Engine::Vector2 at) {
        input().PointerReleased(at);
        Frame();
    }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    static Engine::InputState& input() { return Engine::Input::Current(); }

    std::shared_ptr<Engine::VirtualClock> clock =
        std::make_shared<Engine::VirtualClock>(*Engine::DateTime::FromCivil({2026, 1, 1}));
    Engine::World& world = Engine::World::Current();
    // Declared after the world because its initialiser uses it, and members are initialised in
    // declaration order.
    Engine::UiSystems ui{world, nullptr};
};

}  // namespace KilnTest
