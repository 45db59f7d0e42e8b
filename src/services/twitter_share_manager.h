#pragma once
// The shared service the share buttons call: turns a picture into a PNG file and hands text and
// file to the platform's share variant. Lives for the whole run (one per dependency container).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/platform/twitter_share.h"
#include "engine/ui/image.h"

namespace Kiln::Services {

class TwitterShareManager final : public Engine::Component {
public:
    // A screenshot that has not been written by then is given up, and the text shared alone.
    static constexpr double CaptureTimeoutSeconds = 3;

    void Tweet(const std::string& text);
    // Shares the text with the picture `image` shows; returns at once, the file is written over
    // the next frames.
    void TweetImage(const std::string& text, const Engine::Image& image);
    // Shares the text with a screenshot of the whole screen saved as `fileName`.
    Engine::Task<> TweetCapture(std::string text, std::string fileName);

    // Where TweetImage writes its pictures: the app's cache folder unless set.
    void SetCacheFolder(std::filesystem::path folder) { _cacheFolder = std::move(folder); }
    // Where TweetCapture writes its screenshots: the app's data folder unless set.
    void SetCaptureFolder(std::filesystem::path folder) { _captureFolder = std::move(folder); }

protected:
    void OnCreated() override;

private:
    Engine::Task<> WriteAndShare(std::string text, std::shared_ptr<const Engine::Sprite> sprite,
                                 std::filesystem::path file);

    std::shared_ptr<Engine::Platform::ITwitterShare> _twitterShare;
    std::filesystem::path _cacheFolder;
    std::filesystem::path _captureFolder;
};

}  // namespace Kiln::Services
