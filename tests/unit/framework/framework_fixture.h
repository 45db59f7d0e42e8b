#pragma once
// A fresh app for each test: the test layouts and the framework's own layouts mounted, the
// controller loader bound in the app's container, and controllers that write every call they
// get into one trace.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/async/awaitables.h"
#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/log/log.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "framework/base.h"
#include "framework/controller_loader.h"
#include "framework/modal_view_controller.h"
#include "framework/page_navigator.h"
#include "support/test_context.h"

namespace Testing {

using Trace = std::vector<std::string>;

// The trace of the running test; the probes are made by layouts, so they find it here.
Trace& CurrentTrace();

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    // "<object>.<call>" for a note outside the probes, such as a caller's callback.
    void Note(const std::string& entry) { trace.push_back(entry); }
    // Every probe call so far, then forgets them.
    Trace TakeTrace();

    Testing::TestContext context;
    Engine::HeadlessRunner runner;
    Engine::LogCapture log;
    Trace& trace = CurrentTrace();
};

// Writes "<object name>.<operation>" for every overridable operation. Its parameters steer it:
// "load": "fail" reports failure, "later" and "laterFail" answer one frame later;
// "close": "refuse" makes AskClose say no.
template <class B>
class Recording : public B {
public:
    void OnLoad(Completion completion) override {
        Note("OnLoad");
        const auto how = this->ControllerParameter()->GetString("load").value_or("");
        if (how == "later" || how == "laterFail") {
            this->StartRoutine(AnswerNextFrame(completion, how == "later"));
            return;
        }
        completion(how != "fail");
    }
    void OnWillAppear() override { Note("OnWillAppear"); }
    void OnDidAppear() override { Note("OnDidAppear"); }
    void OnWillDisappear() override { Note("OnWillDisappear"); }
    void OnDidDisappear() override { Note("OnDidDisappear"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void AskClose(Completion completion) override {
        Note("AskClose");
        completion(this->ControllerParameter()->GetString("close").value_or("") != "refuse");
    }
    void Freeze() override {
        Note("Freeze");
        B::Freeze();
    }
    void Unfreeze() override {
        Note("Unfreeze");
        B::Unfreeze();
    }
    void OnEscapeKey() override {
        Note("OnEscapeKey");
        B::OnEscapeKey();
    }
    void HasPreviousPage(bool value) override {
        Note(std::string("HasPreviousPage(") + (value ? "true" : "false") + ")");
        B::HasPreviousPage(value);
    }
    bool HasPreviousPage() const override { return B::HasPreviousPage(); }

protected:
    void Note(const std::string& call) {
        CurrentTrace().push_back(this->Owner().Name() + "." + call);
    }

private:
    static Engine::Task<> AnswerNextFrame(Completion completion, bool loaded) {
        co_await Engine::NextFrame{};
        completion(loaded);
    }
};

class PageA final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<PageA>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/PageA");
    }
};
class PageB final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<PageB>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/PageB");
    }
};
class PageC final : public Recording<Base> {
public:
    static void Bind(Engine::ClassBuilder<PageC>& c) {
        c.Base<Base>().PrefabPath("Prefabs/Test/PageC");
    }
};
class Dialog final : public Recording<ModalViewController> {
public:
    static void Bind(Engine::ClassBuilder<Dialog>& c) {
        c.Base<ModalViewController>().PrefabPath("Prefabs/Test/Dialog");
    }
};
class AnimatedDialog final : public Recording<ModalViewController> {
public:
    static void Bind(Engine::ClassBuilder<AnimatedDialog>& c) {
        c.Base<ModalViewController>().PrefabPath("Prefabs/Test/AnimatedDialog");
    }
};

// A dialog backdrop with an opacity a layout can set.
class Backdrop final : public Engine::CanvasGroup {
public:
    static void Bind(Engine::ClassBuilder<Backdrop>& c) {
        c.Field<Engine::Watched<float>>("alpha", &Backdrop::alpha);
    }
};

// A host with a navigator, made by code; its load notifications are only noted.
class Host final : public Recording<Controller> {
public:
    template <class N>
    N& Use() {
        auto navigator = std::make_unique<N>(*this, Owner());
        N& created = *navigator;
        nav = std::move(navigator);
        nav->onFailure = [] { CurrentTrace().push_back("onFailure"); };
        return created;
    }
    Navigator* AsNavigator() override { return nav.get(); }
    void OnWillLoadResources() override { Note("OnWillLoadResources"); }
    void OnDidLoadResources() override { Note("OnDidLoadResources"); }

    std::unique_ptr<PageNavigator> nav;
};

// A host on a new object of the active scene.
Host& CreateHost(const std::string& name = "Host");

}  // namespace Testing
