/*
 * Checks what the share manager hands to the platform's share after a capture: the text with a
 * fresh screenshot, or the text alone when no picture was written. The fixture installs a
 * recording share and starts the capture as a routine, which advances only while the runner steps
 * frames. What each test installs for drawing decides the outcome: a renderer with the UI systems,
 * no renderer, or a renderer that nobody draws with. The tests then read the recorded calls, the
 * folder and the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backends/sdl/offscreen.h"
#include "engine/core/headless_runner.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_systems.h"
#include "services/twitter_share_manager.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using Engine::Platform::RecordingTwitterShare;
using Kiln::Services::TwitterShareManager;

namespace {

// A manager on a recording share, writing into a fresh folder.
class ShareManager : public ::testing::Test {
protected:
    // The share is held by shared_ptr because the platform and the tests both use it: the
    // manager's calls arrive there and the tests read them back.
    ShareManager() {
        Engine::Platform::Share::Install(share);
        manager = &Engine::SceneObject::Create("share").AddComponent<TwitterShareManager>();
        manager->SetCaptureFolder(folder.Path());
        manager->SetCacheFolder(folder.Path() / "cache");
    }
    // Objects go in the destructor's body, while the folder, the share and the runner still exist.
    // Members die in reverse order, so leaving this to the context, declared first, would let the
    // manager outlive them.
    ~ShareManager() override { context.DestroyObjects(); }

    // Starts the capture inside a routine of the manager; the flag is set once it finished.
    std::shared_ptr<bool> StartCapture(const std::string& fileName) {
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // copies its parameters into its frame, whereas captures would die with the temporary
        // lambda at the first suspension.
        manager->StartRoutine([](TwitterShareManager* m, std::string name,
                                 std::shared_ptr<bool> finished) -> Engine::Task<> {
            co_await m->TweetCapture("text", name);
            *finished = true;
        }(manager, fileName, done));
        return done;
    }
    bool Capture(const std::string& fileName) {
        auto done = StartCapture(fileName);
        // The limit of 60 keeps a capture that never ends from hanging the test; the flag then
        // stays false and the caller's assertion fails.
        runner.RunUntil([&] { return *done; }, 60);
        return *done;
    }

    Testing::TestContext context;
    Engine::HeadlessRunner runner;
    Testing::TempDir folder;
    std::shared_ptr<RecordingTwitterShare> share = std::make_shared<RecordingTwitterShare>();
    TwitterShareManager* manager = nullptr;
    Engine::LogCapture log;
};

// The level must match too, so the same words logged as an error or as information do not count.
bool Warned(const Engine::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines()) {
        if (line.level == Engine::LogLevel::Warning && line.text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

// Needs both the renderer and the UI systems, which together draw the frame being captured. The
// folder part of the name is dropped: ../home.png ends up as home.png inside the capture folder.
TEST_F(ShareManager, CaptureSharesTheFreshScreenshot) {
    auto renderer = Engine::Sdl::CreateOffscreenRenderer({75, 133});
    Engine::Graphics::Install(renderer);
    Engine::UiSystems ui(Engine::World::Current(), renderer.get());
    ASSERT_TRUE(Capture("../home.png"));
    const auto file = folder.Path() / "home.png";
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].text, "text");
    EXPECT_EQ(share->calls[0].textureUrl, file.string());
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// A file left under the same name would look like a successful capture, so it has to be gone even
// though no new one replaces it.
TEST_F(ShareManager, StaleScreenshotIsRemovedAndNeverShared) {
    const auto stale = folder.Path() / "home.png";
    std::ofstream(stale) << "an old picture";
    // Nothing draws in this run, so no screenshot can be written.
    ASSERT_TRUE(Capture("home.png"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].textureUrl, std::nullopt);
    EXPECT_TRUE(Warned(log, "sharing the text alone"));
}

TEST_F(ShareManager, CaptureNobodyTakesGivesUpAfterItsTimeWithTheText) {
    // A renderer exists but no canvas renderer takes the request.
    Engine::Graphics::Install(Engine::Sdl::CreateOffscreenRenderer({75, 133}));
    auto done = StartCapture("home.png");
    // Stops half a second before the limit, when nothing may have been shared yet; the next second
    // ends half a second past it, when the text must have gone out.
    runner.RunFor(TwitterShareManager::CaptureTimeoutSeconds - 0.5);
    EXPECT_FALSE(*done);
    EXPECT_TRUE(share->calls.empty());
    runner.RunFor(1);
    EXPECT_TRUE(*done);
    ASSERT_EQ(share->calls.size(), 1u);
    EXPECT_EQ(share->calls[0].textureUrl, std::nullopt);
    EXPECT_TRUE(Warned(log, "was not written"));
}
