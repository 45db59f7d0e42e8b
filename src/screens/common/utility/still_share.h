#pragma once
// The share buttons of the story reader and the still viewer: each shares the still it shows
// with its template. The screens call these from their share handlers.

#include <string_view>

#include "engine/ui/image.h"
#include "services/twitter_share_manager.h"

namespace Kiln::Utility::StillShare {

// The story reader, and the still viewer on a story still: the title as shown.
void ShareStoryStill(Kiln::Services::TwitterShareManager& manager, std::string_view title,
                     const Engine::Image& still);
// The still viewer on a digest: its subtitle as shown and the character's name.
void ShareDigestStill(Kiln::Services::TwitterShareManager& manager, std::string_view subtitle,
                      std::string_view characterName, const Engine::Image& still);

}  // namespace Kiln::Utility::StillShare
