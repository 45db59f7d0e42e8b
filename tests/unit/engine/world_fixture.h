#pragma once
// A fresh app on a virtual clock for each test, and a component that records its hooks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Testing {

using Journal = std::vector<std::string>;

class WorldTest : public ::testing::Test {
protected:
    WorldTest() { Engine::World::Current().Reset(); }
    ~WorldTest() override { Engine::World::Current().Reset(); }

    Engine::HeadlessRunner runner;
    // Outlives the objects, whose hooks still write to it while the world is reset.
    Journal journal;
};

// Writes "<object>.<hook>" for every hook it receives.
class Recorder : public Engine::Component {
public:
    explicit Recorder(Journal& journal, Engine::Ticks ticks = Engine::Ticks::Both)
        : _journal(journal) {
        SetTicks(ticks);
    }
    std::function<void(const std::string& hook)> onHook;

protected:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStart() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }

private:
    void Note(const std::string& hook) {
        _journal.push_back(Owner().Name() + "." + hook);
        if (onHook)
            onHook(hook);
    }
    Journal& _journal;
};

}  // namespace Testing
