/*
 * Carries out a share as separate steps: save a copy of the picture, pass the text to the
 * clipboard callback, then start the opener on a page address that holds the encoded text. A step
 * that reports failure is logged and leaves its mark in the report, and the next one still runs.
 * The finished report goes to onShared last.
 */
#include "engine/platform/desktop_share.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/app_identity.h"
#include "engine/log/log.h"
#include "engine/platform/process.h"
#include "engine/prefs/user_folders.h"
#include "engine/time/clock.h"

namespace Engine::Platform {

namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since it would make the pictures path relative.
    return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

// "home-20250101-093000.png", then "home-20250101-093000-2.png" ... for shares in one second.
std::filesystem::path FreshName(const std::filesystem::path& folder, const std::string& stem) {
    const auto now = Time::Now().ToCivil();
    const auto base = fmt::format("{}-{:04}{:02}{:02}-{:02}{:02}{:02}", stem, now.year, now.month,
                                  now.day, now.hour, now.minute, now.second);
    std::error_code error;
    auto candidate = folder / (base + ".png");
    // Any entry takes the name, a dangling link too: copying onto one would fail or follow it.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n)
        candidate = folder / fmt::format("{}-{}.png", base, n);
    return candidate;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Room for the worst case, where each byte becomes three characters.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // A plain char may be signed: 0xC3 would then be -61 and print with a minus sign. As
        // unsigned it gives %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                                byte == '.' || byte == '~';
        if (unreserved)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

DesktopTwitterShare::DesktopTwitterShare(DesktopShareOptions options)
    : _options(std::move(options)) {}

std::filesystem::path DesktopTwitterShare::DefaultPicturesFolder() {
    // xdg-user-dir answers the home folder itself when no pictures folder is configured.
    auto answer = OutputOf({"xdg-user-dir", "PICTURES"});
    if (answer) {
        // Trailing slashes go as well as the newline, because a path ending in one compares
        // unequal to the same path without it and the home check below would miss. An answer of
        // just "/" ends up empty and falls back.
        while (!answer->empty() && (answer->back() == '\n' || answer->back() == '/'))
            answer->pop_back();
    }
    std::filesystem::path pictures = Home() / "Pictures";
    if (answer && !answer->empty() && std::filesystem::path(*answer).is_absolute() &&
        std::filesystem::path(*answer) != Home()) {
        pictures = *answer;
    }
    return pictures / Engine::AppIdentity::Get().title;
}

void DesktopTwitterShare::Tweet(const std::string& text) {
    Tweet(text, std::nullopt);
}

void DesktopTwitterShare::Tweet(const std::string& text,
                                const std::optional<std::string>& textureUrl) {
    ShareReport report;
    // Kept apart from the picture itself, so that onShared can tell a failed save (given, but no
    // path) from a share without a picture.
    report.pictureGiven = textureUrl && !textureUrl->empty();
    if (report.pictureGiven)
        report.picture = KeepPicture(*textureUrl);
    // Without a callback the text counts as not copied, and no warning is logged.
    if (_options.copyText) {
        report.textCopied = _options.copyText(text);
        if (!report.textCopied)
            Log::Warning("Share: the text could not be put on the clipboard");
    }
    report.pageOpened = OpenSharePage(text);
    Log::Info(fmt::format("Share: picture {}, text {}, share page {}",
                          report.picture ? report.picture->string() : "none",
                          report.textCopied ? "copied" : "not copied",
                          report.pageOpened ? "opened" : "not opened"));
    if (onShared)
        onShared(report);
}

std::optional<std::filesystem::path> DesktopTwitterShare::KeepPicture(
    const std::filesystem::path& source) const {
    // The checks of the data folder: a pictures folder linked to another user's would let them
    // replace what the game writes.
    const auto folder =
        _options.picturesFolder.empty() ? DefaultPicturesFolder() : _options.picturesFolder;
    std::string why;
    if (!UserFolders::MakePrivateFolder(folder, why)) {
        Log::Error("Share: " + why);
        return std::nullopt;
    }
    std::error_code error;
    // Only the stem of the source is used: "shots/home.png" gives "home", and the new name ends in
    // .png whatever the source's extension.
    const auto target = FreshName(folder, source.stem().string());
    // With no overwrite option an existing target is an error, so a file that appeared since the
    // name was chosen is not replaced.
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, error);
    if (error) {
        Log::Error(fmt::format("Share: cannot save the picture {} as {}: {}", source.string(),
                               target.string(), error.message()));
        return std::nullopt;
    }
    return target;
}

bool DesktopTwitterShare::OpenSharePage(const std::string& text) const {
    if (!FindInPath(_options.opener)) {
        Log::Warning(fmt::format("Share: {} is not installed; the share page is not opened",
                                 _options.opener));
        return false;
    }
    // Encoding keeps the text inside its parameter: "a & b" becomes "a%20%26%20b", where a bare &
    // would end it.
    const auto url = _options.sharePage + UrlEncode(text);
    if (SpawnDetached({_options.opener, url}) < 0) {
        Log::Warning(
            fmt::format("Share: cannot start {}: {}", _options.opener, std::strerror(errno)));
        return false;
    }
    // True says only that the opener was started, not that a page appeared.
    return true;
}

}  // namespace Engine::Platform
