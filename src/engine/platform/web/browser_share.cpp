/*
 * Hands a text and an optional picture to the page's script, which tries the share sheet first and
 * otherwise downloads the picture and copies the text. The script answers later through the
 * exported kiln_share_done, passing back the BrowserShare pointer it was given, so that object
 * must still exist when the browser answers. The outcome travels as bit flags, which become a
 * ShareReport for onShared.
 */
#include "engine/platform/web/browser_share.h"

#include <emscripten.h>

#include "engine/log/log.h"

namespace Engine::Platform {

namespace {

// How the share went, as the page's script reports it.
enum ShareOutcome { kSheet = 1, kPictureDownloaded = 2, kTextCopied = 4 };

// clang-format off: the body is JavaScript.
EM_JS(void, kiln_browser_share, (const char* textPtr, const char* picturePtr, const void* share), {
    const text = UTF8ToString(textPtr);
    const path = picturePtr ? UTF8ToString(picturePtr) : "";
    const name = path.split('/').pop();
    let file = null;
    if (path) {
        // The picture lives in Emscripten's virtual file system, so its bytes are wrapped in a
        // File the browser can take. If reading fails, `file` stays null and the text is shared
        // alone.
        try {
            file = new File([FS.readFile(path)], name, {
                type:
                    'image/png'
            });
        } catch (error) {
            console.error('Share: cannot read the picture ' + path + ': ' + error);
        }
    }
    const report = function(outcome, pictureName) {
        // The name is copied into the module's heap for the call and freed straight after, so
        // kiln_share_done must copy what it keeps.
        const namePtr = allocateUTF8(pictureName || "");
        _kiln_share_done(share, outcome, namePtr);
        _free(namePtr);
    };
    const data = file ? {text : text, files : [file]} : {text : text};
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        navigator.share(data).then(
            function() { report(1, name); },
            function(error) {
                console.warn('Share: the share sheet was closed: ' + error);
                report(0, "");
            });
        // The sheet's two callbacks report the outcome; going on would download and report a
        // second time.
        return;
    }
    let outcome = 0;
    if (file) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(file);
        link.download = name;
        link.click();
        // The object URL keeps the picture's data alive until revoked; the ten seconds leave the
        // download time to start.
        setTimeout(
            function() { URL.revokeObjectURL(link.href); }, 10000);
        // Flags combine: a downloaded picture (2) with copied text (4) reports 6, and 2 alone when
        // the clipboard refuses.
        outcome |= 2;
    }
    const copied = navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject();
    copied.then(
        function() { report(outcome | 4, file ? name : ""); },
        function() { report(outcome, file ? name : ""); });
});
// clang-format on

}  // namespace

void BrowserShare::Tweet(const std::string& text) {
    Tweet(text, std::nullopt);
}

void BrowserShare::Tweet(const std::string& text, const std::optional<std::string>& textureUrl) {
    // An empty path counts as no picture and reaches the script as null.
    const bool withPicture = textureUrl && !textureUrl->empty();
    kiln_browser_share(text.c_str(), withPicture ? textureUrl->c_str() : nullptr, this);
}

void BrowserShare::Report(const ShareReport& report) const {
    if (onShared)
        onShared(report);
}

}  // namespace Engine::Platform

extern "C" EMSCRIPTEN_KEEPALIVE void kiln_share_done(const void* share, int outcome,
                                                     const char* pictureName) {
    using namespace Engine::Platform;
    ShareReport report;
    report.opensPage = false;
    report.sharedThroughSheet = (outcome & kSheet) != 0;
    report.pictureGiven = *pictureName != '\0';
    // The name is kept only if the picture may have gone somewhere; std::filesystem::path copies
    // it before the script frees it.
    if (outcome & (kSheet | kPictureDownloaded))
        report.picture = std::filesystem::path(pictureName);
    report.pictureDownloaded = (outcome & kPictureDownloaded) != 0;
    report.textCopied = (outcome & kTextCopied) != 0;
    static_cast<const BrowserShare*>(share)->Report(report);
}
