/*
 * Shares text, alone or with a PNG, through the platform's share object, which OnCreated must have
 * fetched before the first share. TweetImage starts a routine that saves the sprite's texture into
 * the cache folder, while TweetCapture asks for a screenshot in the capture folder and waits for
 * it up to a deadline. File names pass through SafeFileName in both cases. Where there is no
 * picture to save, or no screenshot arrives, the text goes out by itself.
 */
#include "services/twitter_share_manager.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/ui/screen_capture.h"
#include "services/share_file_name.h"

namespace Kiln::Services {

namespace {

bool FileExists(const std::filesystem::path& file) {
    // The error_code overload does not throw, so a path that cannot be examined counts as having
    // no file.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

void TwitterShareManager::OnCreated() {
    _twitterShare = Engine::Platform::Share::Current();
    // The game does not start without its folders; a store kept in memory (tests) has none.
    const auto& dataFolder = Engine::Preferences::Current().Folder();
    _captureFolder = !dataFolder.empty()
                         ? dataFolder
                         : Engine::UserFolders::Data().value_or(std::filesystem::path());
    // The fallback is built from _captureFolder, which therefore has to be set first.
    _cacheFolder = Engine::UserFolders::Cache().value_or(_captureFolder / "cache");
}

void TwitterShareManager::Tweet(const std::string& text) {
    _twitterShare->Tweet(text);
}

void TwitterShareManager::TweetImage(const std::string& text, const Engine::Image& image) {
    if (!image.sprite || !image.sprite->texture) {
        Engine::Log::Warning("TwitterShareManager: the image shows no picture; sharing the text");
        Tweet(text);
        return;
    }
    const auto file = _cacheFolder / (SafeFileName(image.sprite->name, "picture") + ".png");
    // The routine gets its own share of the sprite, so the picture stays alive even if the image
    // shows another one or goes away before the file is written.
    StartRoutine(WriteAndShare(text, image.sprite, file), Engine::WhileDisabled::Run);
}

// The parameters are taken by value because the coroutine runs on after TweetImage has returned;
// references to the caller's strings could dangle by then.
Engine::Task<> TwitterShareManager::WriteAndShare(std::string text,
                                                  std::shared_ptr<const Engine::Sprite> sprite,
                                                  std::filesystem::path file) {
    co_await Engine::EndOfFrame{};
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    auto* renderer = Engine::Graphics::Current();
    if (!renderer || !renderer->SaveTextureToPng(*sprite->texture, file))
        Engine::Log::Error(fmt::format("TwitterShareManager: cannot write {}", file.string()));
    if (!FileExists(file))
        co_await Engine::EndOfFrame{};
    _twitterShare->Tweet(text, file.string());
}

Engine::Task<> TwitterShareManager::TweetCapture(std::string text, std::string fileName) {
    const auto file = _captureFolder / SafeFileName(fileName, "capture.png");
    // A file left from an earlier capture must not pass for this one.
    std::error_code error;
    // Removing a file that does not exist is not an error, so the warning below is kept for real
    // failures.
    std::filesystem::remove(file, error);
    if (error) {
        Engine::Log::Warning(fmt::format("TwitterShareManager: cannot remove the old {}: {}",
                                         file.string(), error.message()));
    }
    std::filesystem::create_directories(file.parent_path(), error);
    // The flag is shared with the callback because the callback may come after the wait has timed
    // out and this coroutine has ended; a reference to a local would dangle.
    auto finished = std::make_shared<bool>(false);
    Engine::ScreenCapture::Capture(file, [finished](bool) { *finished = true; });
    auto& clock = Engine::Time::Current();
    // The limit is measured in app time: a capture asked for at 10 seconds is given up at 13.
    const double deadline = clock.AppTime() + CaptureTimeoutSeconds;
    auto written = Engine::WaitUntil(
        [finished, &clock, deadline] { return *finished || clock.AppTime() >= deadline; }, 0.1);
    co_await written;
    // The callback sets the flag whatever result it is given, so the file check is what tells a
    // written screenshot from a failed one.
    if (!*finished || !FileExists(file)) {
        Engine::Log::Warning(fmt::format(
            "TwitterShareManager: the screenshot {} was not written; sharing the text alone",
            file.string()));
        _twitterShare->Tweet(text);
        co_return;
    }
    _twitterShare->Tweet(text, file.string());
}

}  // namespace Kiln::Services
