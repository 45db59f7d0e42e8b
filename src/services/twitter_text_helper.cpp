/*
 * Builds the share texts by filling fixed templates, with the footer going into the last
 * placeholder of the three screen texts. Names are passed as arguments, so braces inside a channel
 * name or title are copied and not read as placeholders.
 */
#include "services/twitter_text_helper.h"

#include <fmt/format.h>

namespace Kiln::Services {

std::string TwitterTextHelper::GetFooterText() {
    return fmt::format("\n\niOS\n{}\n\nAndroid\n{}", IosStoreLink, AndroidStoreLink);
}

std::string TwitterTextHelper::HomeText(std::string_view channelName, std::string_view rankName) {
    // The adjacent literals join before formatting, so the brace ending one piece and the "1}"
    // after it form a single {1}.
    return fmt::format(
        "ヌエキャスト集めて事務所やってます。こんな感じのアットホームな事務所です！『{0}』ランク：{"
        "1}"
        "！ #ヌエキャ {2}",
        channelName, rankName, GetFooterText());
}

std::string TwitterTextHelper::StoryText(std::string_view channelName,
                                         std::string_view chapterTitle) {
    return fmt::format("ヌエキャスト『{0}』、現在ストーリー『{1}』。 #ヌエキャ {2}", channelName,
                       chapterTitle, GetFooterText());
}

std::string TwitterTextHelper::DigestText(std::string_view subtitle, std::string_view characterName,
                                          std::string_view channelName) {
    // All three parameters are string_views, so a swapped pair would still compile; the numbers
    // follow the order subtitle, character, channel.
    return fmt::format("『{0}』をヌエキャスト{1}が『{2}』に配信しました。 #ヌエキャ {3}", subtitle,
                       characterName, channelName, GetFooterText());
}

}  // namespace Kiln::Services
