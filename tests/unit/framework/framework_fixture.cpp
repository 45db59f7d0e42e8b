/*
 * Registers the probe classes during static initialization, before a test body runs, and gives
 * each test its start and end: the constructor mounts both layout folders and binds the controller
 * loader. Probes and fixture write to one function-local trace, which is emptied at both ends of a
 * test.
 */
#include "framework_fixture.h"

#include "engine/reflect/class_builder.h"
#include "engine/ui/ui_classes.h"
#include "framework/framework_classes.h"

namespace Testing {

namespace {

// Without KILN_SOURCE_DIR the path is relative to the working directory.
std::filesystem::path SourceFolder(const char* relative) {
    const char* root = std::getenv("KILN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / relative;
}

const bool registered = [] {
    Engine::RegisterClass<PageA>("Testing.PageA");
    Engine::RegisterClass<PageB>("Testing.PageB");
    Engine::RegisterClass<PageC>("Testing.PageC");
    Engine::RegisterClass<Dialog>("Testing.Dialog");
    Engine::RegisterClass<AnimatedDialog>("Testing.AnimatedDialog");
    Engine::RegisterClass<Backdrop>("Testing.Backdrop");
    return true;
}();

}  // namespace

Trace& CurrentTrace() {
    static Trace trace;
    return trace;
}

FrameworkTest::FrameworkTest() {
    Engine::RegisterUiClasses();
    RegisterFrameworkClasses();
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("content/layouts")));
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("tests/data/framework")));
    Engine::Container::App().Bind<ControllerLoader>();
    trace.clear();
}

FrameworkTest::~FrameworkTest() {
    // Objects go first, because probes may still write OnDestroy entries while they are destroyed.
    context.DestroyObjects();
    trace.clear();
}

Trace FrameworkTest::TakeTrace() {
    return std::exchange(trace, {});
}

Host& CreateHost(const std::string& name) {
    return Engine::SceneObject::Create(name).AddComponent<Host>();
}

}  // namespace Testing
