/*
 * Holds the one installed renderer in a function static; Current lends a raw pointer to it without
 * sharing ownership.
 */
#include "engine/render/graphics.h"

#include "engine/render/fonts.h"
#include "engine/render/pictures.h"

namespace Engine::Graphics {

namespace {
std::shared_ptr<Renderer>& Installed() {
    static std::shared_ptr<Renderer> renderer;
    return renderer;
}
}  // namespace

Renderer* Current() {
    return Installed().get();
}

void Install(std::shared_ptr<Renderer> renderer) {
    // The caches let go of their textures and fonts before the assignment below, which may destroy
    // the renderer that made them.
    Pictures::ClearCache();
    Fonts::ClearCache();
    Installed() = std::move(renderer);
}

}  // namespace Engine::Graphics
