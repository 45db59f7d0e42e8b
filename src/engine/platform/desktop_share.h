#pragma once
// Sharing on a Linux desktop, where there is no share sheet: the picture is kept where the player
// keeps pictures (a new file per share, so earlier ones stay), the text goes on the clipboard,
// and the web share page opens in the default browser with the text filled in. What happened is
// reported, so that the game can tell the player.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/twitter_share.h"

namespace Engine::Platform {

struct ShareReport {
    // Where the picture was saved; none when there was none or it could not be saved.
    std::optional<std::filesystem::path> picture;
    bool pictureGiven = false;
    bool textCopied = false;
    bool pageOpened = false;
    // A browser's forms: the share sheet took text and picture; the picture was downloaded
    // (`picture` is its file name). Neither opens the web share page.
    bool sharedThroughSheet = false;
    bool pictureDownloaded = false;
    bool opensPage = true;
};

struct DesktopShareOptions {
    // The folder the pictures are saved in; created on the first share. Empty: the default,
    // looked up at each share (it runs a program, which a start need not wait for).
    std::filesystem::path picturesFolder;
    // Puts the text on the clipboard; false when it could not.
    std::function<bool(const std::string&)> copyText;
    // Opens a URL in the default browser; called with the URL as its only argument.
    std::string opener = "xdg-open";
    // The web share page; the encoded text is appended.
    std::string sharePage = "https://twitter.com/intent/tweet?text=";
};

class DesktopTwitterShare final : public ITwitterShare {
public:
    explicit DesktopTwitterShare(DesktopShareOptions options);

    void Tweet(const std::string& text) override;
    void Tweet(const std::string& text, const std::optional<std::string>& textureUrl) override;

    // `xdg-user-dir PICTURES` (else ~/Pictures) followed by "Kiln".
    static std::filesystem::path DefaultPicturesFolder();

    // Called after every share with what was done.
    std::function<void(const ShareReport&)> onShared;

private:
    std::optional<std::filesystem::path> KeepPicture(const std::filesystem::path& source) const;
    bool OpenSharePage(const std::string& text) const;

    DesktopShareOptions _options;
};

// Percent-encodes everything but the unreserved characters of RFC 3986, byte by byte (UTF-8
// stays UTF-8 once decoded).
std::string UrlEncode(std::string_view text);

}  // namespace Engine::Platform
