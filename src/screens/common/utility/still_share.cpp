/*
 * Builds the share text from the shown captions and the player's channel name, then hands text and
 * still to the share manager. The name is read from the save on each share, so a rename takes
 * effect with the next one.
 */
#include "screens/common/utility/still_share.h"

#include "services/twitter_text_helper.h"
#include "state/game_data.h"

namespace Kiln::Utility::StillShare {

using Kiln::Services::TwitterTextHelper;

namespace {
std::string ChannelName() {
    return Kiln::SaveData::GameData::Instance().PlayerParameter().Name();
}
}  // namespace

void ShareStoryStill(Kiln::Services::TwitterShareManager& manager, std::string_view title,
                     const Engine::Image& still) {
    manager.TweetImage(TwitterTextHelper::StoryText(ChannelName(), title), still);
}

void ShareDigestStill(Kiln::Services::TwitterShareManager& manager, std::string_view subtitle,
                      std::string_view characterName, const Engine::Image& still) {
    // `DigestText` takes the channel name last, whereas `StoryText` takes it first.
    manager.TweetImage(TwitterTextHelper::DigestText(subtitle, characterName, ChannelName()),
                       still);
}

}  // namespace Kiln::Utility::StillShare
