#pragma once
// The renderer in use, if any: the window's, or the offscreen one of headless runs that capture.
// Runs that draw nothing have none; pictures still load there (with their sizes, no pixels).

#include <memory>

#include "engine/render/renderer.h"

namespace Engine::Graphics {

Renderer* Current();
// Replacing the renderer drops the cached pictures and fonts of the old one.
void Install(std::shared_ptr<Renderer> renderer);

}  // namespace Engine::Graphics
