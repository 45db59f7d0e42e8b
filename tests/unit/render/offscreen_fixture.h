#pragma once
// The shipped assets mounted over an empty world, and on request an offscreen output with the
// UI drawing into it; all of it released again when the test ends, so the next starts bare.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_systems.h"
#include "support/test_folders.h"

namespace KilnTest {

class OffscreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::UnmountAll();
        ASSERT_TRUE(Engine::Resources::MountAssets(AssetsDir()));
        world.Reset();
    }
    void TearDown() override {
        // With the checking mode on, a kept draw list that disagrees with a full collection
        // logs the canvas it missed.
        if (_checkingDrawList) {
            EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "draw list missed"));
        }
        ui.reset();
        world.Reset();
        Engine::Graphics::Install(nullptr);
        Engine::Resources::UnmountAll();
    }

    // False when the offscreen output could not be made.
    [[nodiscard]] bool StartOffscreen(Engine::SizeI size) {
        renderer = Engine::Sdl::CreateOffscreenRenderer(size);
        if (!renderer)
            return false;
        Engine::Graphics::Install(renderer);
        return true;
    }
    // The UI over the output, keeping its draw list between frames and checking it on each.
    [[nodiscard]] bool StartCheckedUi(Engine::SizeI size) {
        if (!StartOffscreen(size))
            return false;
        ui = std::make_unique<Engine::UiSystems>(world, renderer.get(), true);
        _checkingDrawList = true;
        return true;
    }

    static Engine::SceneObject& MakeCanvas(const std::string& name, int depth) {
        Engine::SceneObject& root = Engine::SceneObject::Create(name);
        root.AddComponent<Engine::Canvas>().sortingOrder = depth;
        return root;
    }
    // A box `w` x `h` with its bottom-left corner at `x`, `y` of its parent.
    static Engine::SceneObject& Place(Engine::SceneObject& parent, const std::string& name, float x,
                                      float y, float w, float h) {
        Engine::SceneObject& box = Engine::SceneObject::Create(name, &parent);
        auto& rect = box.Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = Engine::Vector2{0, 0};
        rect.anchoredPosition = Engine::Vector2{x, y};
        rect.sizeDelta = Engine::Vector2{w, h};
        return box;
    }

    Engine::LogCapture log;
    Engine::World& world = Engine::World::Current();
    std::shared_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::UiSystems> ui;

private:
    bool _checkingDrawList = false;
};

}  // namespace KilnTest
