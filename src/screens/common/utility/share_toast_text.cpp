/*
 * Words the outcome of a share: one fixed sentence for the sheet, otherwise an optional picture
 * line, the result of copying the text and a note if the browser failed to open.
 */
#include "screens/common/utility/share_toast_text.h"

#include <fmt/format.h>

namespace Kiln::Utility {

std::string ShareToastText(const Engine::Platform::ShareReport& report) {
    if (report.sharedThroughSheet)
        return "共有しました";
    // A share that was given no picture gets no picture line.
    std::string text;
    if (report.picture && report.pictureDownloaded)
        text = fmt::format("画像をダウンロードしました：{}\n", report.picture->string());
    else if (report.picture)
        text = fmt::format("画像を保存しました：{}\n", report.picture->string());
    else if (report.pictureGiven)
        text = "画像を保存できませんでした\n";
    text += report.textCopied ? "テキストをコピーしました" : "テキストをコピーできませんでした";
    if (report.opensPage && !report.pageOpened)
        text += "（ブラウザを開けませんでした）";
    return text;
}

}  // namespace Kiln::Utility
