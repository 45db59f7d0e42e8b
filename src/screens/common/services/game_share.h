#pragma once
// Where the screens share a text with a picture. Today it only logs; the share manager takes
// this call over in this one place.

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Kiln::Services::GameShare {

void TweetImage(const std::string& text, std::shared_ptr<const Engine::Sprite> picture);
// The hashtag's footer of every share text.
std::string FooterText();

}  // namespace Kiln::Services::GameShare
