#pragma once
// Loads a picture for a view without holding up the frame it was asked in: the result comes in
// the routine step of the next frame. A missing picture is none (the image stays empty).

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/texture.h"

namespace Kiln::Utility {

class PictureLoader {
public:
    static Engine::Task<std::shared_ptr<const Engine::Sprite>> LoadAsync(std::string resourcePath);
};

}  // namespace Kiln::Utility
