/*
 * Sets up a game around one screen and drives it in straight-line test code. The constructor
 * mounts folders, registers classes, binds the managers and builds the host, then preloads records
 * by running frames. Presenting a page or opening a dialog starts a load with a callback and runs
 * frames on the virtual clock, up to a limit, before handing back what the callback stored. Taps
 * work alike: they change the pointer state, then run frames. The captured log is judged once, in
 * the destructor, before the scene objects go.
 */
#include "support/screen_test.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/game_probe.h"
#include "engine/assets/resources.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/input/input_state.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/platform/notification_plugin.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/controller_loader.h"
#include "master/character_form.h"
#include "master/digest_form.h"
#include "master/digest_story_form.h"
#include "master/item_form.h"
#include "master/main_form.h"
#include "master/main_story_form.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"
#include "screens/game_classes.h"
#include "screens/shell/manager_installer.h"

namespace Testing {

namespace {

std::filesystem::path SourceFolder(const std::string& relative) {
    return std::filesystem::path(KILN_TEST_SOURCE_DIR) / relative;
}

}  // namespace

std::string ShortName(const Controller& controller) {
    // A full name without a dot comes back whole: rfind gives npos, and npos + 1 wraps round to 0.
    const std::string name = ControllerClass::OfObject(controller).FullName();
    return name.substr(name.rfind('.') + 1);
}

std::string BoundText(const Engine::Component& component, std::string_view field) {
    const auto* label = Bound<Engine::Text>(component, field);
    return label ? label->text.Get() : "(no label)";
}

bool TapButtonBoundTo(Engine::HeadlessRunner& runner, std::string_view handler, size_t n) {
    const auto buttons = Kiln::App::GameProbe::ButtonsBoundTo(Engine::World::Current(), handler);
    // The list is taken afresh at each call, so n counts the buttons reachable now, not those of
    // an earlier frame.
    if (n >= buttons.size())
        return false;
    TapAt(runner, buttons[n]);
    return true;
}

bool HasButtonBoundTo(std::string_view handler) {
    return !Kiln::App::GameProbe::ButtonsBoundTo(Engine::World::Current(), handler).empty();
}

void TapAt(Engine::HeadlessRunner& runner, Engine::Vector2 canvasPoint) {
    // Press and release each get a frame of their own; with both set before one frame, the press
    // could go unseen.
    Engine::Input::Current().PointerPressed(canvasPoint);
    runner.RunFrames(1);
    Engine::Input::Current().PointerReleased(canvasPoint);
    runner.RunFrames(1);
}

// The context member is declared first and so exists before this initializer asks for the current
// world.
ScreenTest::ScreenTest(std::string testLayouts)
    : ui(std::make_unique<Engine::UiSystems>(Engine::World::Current(), nullptr, true)) {
    EXPECT_TRUE(Engine::Resources::MountFolder(KILN_TEST_ASSETS_DIR))
        << "the assets folder is built";
    EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder("content/layouts")));
    if (!testLayouts.empty()) {
        EXPECT_TRUE(Engine::Resources::MountFolder(SourceFolder(testLayouts))) << testLayouts;
    }
    Kiln::Controllers::Main::RegisterGameClasses();

    // Bindings go into the app's container, which the scene builder below also receives, so
    // objects built from layouts are served by the same managers that Master() looks up.
    auto& container = Engine::Container::App();
    // The game always has a notification service; this one records.
    Engine::Platform::Notifications::Install(
        std::make_shared<Engine::Platform::RecordingNotificationPlugin>());
    // The game's managers, so that a screen meets the services it meets in play.
    Kiln::Installers::ManagerInstaller::InstallBindings(container);
    Engine::World::Current().Scenes().SetSceneBuilder(Engine::LayoutSceneBuilder(&container));

    StartApp();

    // The master cache lives for the whole process, like the game's after the title screen.
    PreloadShipped<Kiln::Entities::Forms::CharacterForm>();
    // Each record type has its own static flag, so the first fixture in the process does the
    // loading and later ones just check the flag. A failed preload leaves it false, and the next
    // test tries again.
    PreloadShipped<Kiln::Entities::Forms::ItemForm>();
    PreloadShipped<Kiln::Entities::Forms::MainForm>();
    PreloadShipped<Kiln::Entities::Forms::MainStoryForm>();
    PreloadShipped<Kiln::Entities::Forms::DigestForm>();
    PreloadShipped<Kiln::Entities::Forms::DigestStoryForm>();
}

void ScreenTest::StartApp() {
    Engine::SceneObject& root = Engine::SceneObject::Create("Host");
    // Anchors in opposite corners with a zero size delta stretch the root over its whole parent,
    // whatever the size.
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.Rect().sizeDelta = {0, 0};
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    // The world owns the host and the fixture keeps a bare pointer, which is why this runs again
    // after each world reset.
    host = &root.AddComponent<ScreenHost>();
    host->nav = std::make_unique<ReplacingNavigator>(*host, root);
    host->nav->onFailure = [this] {
        ++host->failures;
        // Logged as Info, so a failed page load does not by itself trip CheckLoggedProblems(); a
        // test reads host->failures or the log.
        Engine::Log::Info("ロードに失敗しました");
    };
}

// Controllers, labels and the host obtained before this call are gone after it. The captured log
// and the expected lines carry over, so the final check covers all the games of a test.
void ScreenTest::NewGame() {
    // The container's managers and the mounted folders stay: only the game starts again.
    Engine::World::Current().Reset();
    Engine::EventSystem::Current().Reset();
    Engine::FocusNavigator::Current().Reset();
    Engine::Input::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    // This installs a new object, so a reference kept from an earlier RecordAds() no longer names
    // the service the game uses.
    if (ads)
        RecordAds();
    // Reset by hand because it lives in the fixture; the page failures start at 0 with the new
    // host.
    failedDialogs = 0;
    StartApp();
}

Engine::Platform::RecordingAdService& ScreenTest::RecordAds() {
    ads = std::make_shared<Engine::Platform::RecordingAdService>();
    Engine::Platform::Ads::Install(ads);
    return *ads;
}

void ScreenTest::StartBroadcast(int character, double secondsLeft, double length) {
    // Read once, so that start and end lie exactly `length` apart.
    const auto now = Engine::Time::Now();
    Broadcast().IsWaiting(true);
    Broadcast().Character(character);
    Broadcast().Item(1);
    // With 60 seconds left of 600, the start is 540 s ago and the end 60 s ahead; with -30, they
    // are 630 s and 30 s ago.
    Broadcast().StartTime(now.AddSeconds(secondsLeft - length));
    Broadcast().EndTime(now.AddSeconds(secondsLeft));
}

ScreenTest::~ScreenTest() {
    // Checked apart from the expected lines, so ExpectLogged() cannot excuse this error.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "draw list missed"))
        << "a change to what is drawn reached no canvas";
    CheckLoggedProblems();
    context.DestroyObjects();
    ui.reset();
}

void ScreenTest::ExpectLogged(Engine::LogLevel level, std::string fragment) {
    // The text of this entry is a fragment to search for, not a whole line.
    _expectedLines.push_back({level, std::move(fragment)});
}

// Checks both ways: a warning or error nobody expected fails, and so does an expectation that was
// not met. One expectation may cover several lines, but the level must match too: an expected
// error does not excuse a warning with the same text.
void ScreenTest::CheckLoggedProblems() const {
    const auto expected = [this](const Engine::LogLine& line) {
        return std::ranges::any_of(_expectedLines, [&line](const Engine::LogLine& wanted) {
            return wanted.level == line.level && line.text.find(wanted.text) != std::string::npos;
        });
    };
    for (const auto& line : log.Lines()) {
        if (line.level != Engine::LogLevel::Info && !expected(line))
            ADD_FAILURE() << "unexpected "
                          << (line.level == Engine::LogLevel::Error ? "error" : "warning")
                          << " line: " << line.text;
    }
    for (const auto& wanted : _expectedLines)
        EXPECT_TRUE(log.Contains(wanted.level, wanted.text)) << "never logged: " << wanted.text;
}

Kiln::Master::MasterManagerComponent& ScreenTest::Master() {
    // Dereferenced unchecked, so it may be called only once the constructor has installed the
    // managers' bindings.
    return *Engine::Container::App().Get<Kiln::Master::MasterManagerComponent>();
}

Controller* ScreenTest::Present(const Screens::Entry& screen, Parameters parameters) {
    // Looked up by name at each call, so a class put in with StandIn() answers here.
    const auto type = ControllerClass::FindByName(screen.QualifiedName());
    EXPECT_TRUE(type) << screen.name << " is not registered";
    return type ? PresentClass(*type, std::move(parameters)) : nullptr;
}

Controller* ScreenTest::PresentClass(const ControllerClass& type, Parameters parameters) {
    // Shared with the callback: a slow page answers after this call has given up on it.
    auto presented = std::make_shared<Controller*>(nullptr);
    host->nav->PresentNewViewController(type, true, std::move(parameters),
                                        [presented](Controller* page) { *presented = page; });
    // Stops as soon as the callback has stored a page, or after 120 frames, when the result stays
    // null.
    for (int frame = 0; frame < 120 && !*presented; ++frame)
        runner.RunFrames(1);
    // One more frame after the answer, so the test meets the page after it has had a frame to run.
    runner.RunFrames(1);
    return *presented;
}

ModalViewController* ScreenTest::Open(const Screens::Entry& dialog, Parameters parameters) {
    EXPECT_TRUE(ControllerClass::FindByName(dialog.QualifiedName()))
        << dialog.name << " is not registered";
    // Capturing the entry by reference is fine here, as OpenWith() calls the function before it
    // returns.
    return OpenWith(
        [&dialog](ModalViewController::Options options) {
            ModalViewController::ShowModal(dialog.QualifiedName(), std::move(options));
        },
        std::move(parameters));
}

ModalViewController* ScreenTest::OpenWith(
    const std::function<void(ModalViewController::Options)>& show, Parameters parameters) {
    // Shared with the callback, and weak: a slow dialog answers after this call has given up on
    // it, and one may close before the test looks at it.
    auto opened = std::make_shared<Engine::Weak<ModalViewController>>();
    ModalViewController::Options options;
    options.parameters = std::move(parameters);
    options.onLoad = [opened](ModalViewController* dialog) { *opened = dialog; };
    options.onError = [this] { ++failedDialogs; };
    show(std::move(options));
    // Runs a fixed stretch of virtual time instead of stopping at the callback, so the opening
    // animation is over too. Null then means not loaded yet, failed, or already closed;
    // failedDialogs tells a failure from the others.
    Settle();
    return opened->Get();
}

std::string ScreenTest::CurrentPageName() const {
    const Controller* page = CurrentPage();
    return page ? ShortName(*page) : "none";
}

std::vector<std::string> ScreenTest::Dialogs() const {
    std::vector<std::string> open;
    for (auto* dialog : Engine::World::Current().FindAll<ModalViewController>()) {
        // A dialog on its way out can still be found in the world, but no longer counts as open.
        if (!dialog->IsDestroying())
            open.push_back(ShortName(*dialog));
    }
    return open;
}

const Engine::Text* ScreenTest::Label(std::string_view text, const Controller* scope) const {
    // Without a scope the whole world is searched, so a dialog's label can match as well as the
    // page's.
    return Kiln::App::GameProbe::FindLabel(Engine::World::Current(), text,
                                           scope ? &scope->Owner() : nullptr);
}

Engine::CanvasRenderer& ScreenTest::UseRenderer(Engine::SizeI size) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer(size);
    EXPECT_TRUE(renderer);
    Engine::Graphics::Install(renderer);
    // The UI systems take a bare pointer, so the renderer installed above has to stay installed as
    // long as they draw. The new systems are built before the old ones are released.
    ui = std::make_unique<Engine::UiSystems>(Engine::World::Current(), renderer.get(), true);
    return *ui->Canvas();
}

}  // namespace Testing
