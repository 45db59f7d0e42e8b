/*
 * Waits one frame and then loads in a plain call, holding the path by value across the wait.
 */
#include "screens/common/utility/picture_loader.h"

#include "engine/async/awaitables.h"
#include "engine/render/pictures.h"

namespace Kiln::Utility {

Engine::Task<std::shared_ptr<const Engine::Sprite>> PictureLoader::LoadAsync(
    std::string resourcePath) {
    co_await Engine::NextFrame{};
    co_return Engine::Pictures::Load(resourcePath);
}

}  // namespace Kiln::Utility
