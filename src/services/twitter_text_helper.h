#pragma once
// The share texts: the footer with the two store links, and the three screens' templates. Each
// template ends with a space and the footer, which begins with two line breaks.

#include <string>
#include <string_view>

namespace Kiln::Services {

class TwitterTextHelper {
public:
    // The store listings the footer points at. Kept here alone; docs/content.md says how to
    // change them.
    static constexpr std::string_view IosStoreLink = "https://kiln.example/store/ios";
    static constexpr std::string_view AndroidStoreLink = "https://kiln.example/store/android";

    static std::string GetFooterText();

    // The home screen: the channel name and the header's rank name.
    static std::string HomeText(std::string_view channelName, std::string_view rankName);
    // The story reader, and the still viewer for a story still: the chapter's title as shown.
    static std::string StoryText(std::string_view channelName, std::string_view chapterTitle);
    // The still viewer for a digest: its subtitle as shown and the character's name.
    static std::string DigestText(std::string_view subtitle, std::string_view characterName,
                                  std::string_view channelName);
};

}  // namespace Kiln::Services
