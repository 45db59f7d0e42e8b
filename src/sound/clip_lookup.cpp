/*
 * Joins folder and name into one resource path and leaves a missing clip to the caller.
 */
#include "sound/clip_lookup.h"

#include "engine/assets/resource_load.h"
#include "engine/log/log.h"

namespace Kiln::Sound {

std::optional<Engine::AudioClip> LoadClip(std::string_view folder, const std::string& name,
                                          std::string_view suffixInLog) {
    auto clip = Engine::Resources::Load<Engine::AudioClip>(std::string(folder) + "/" + name);
    // The suffix goes only into the message, never into the path.
    if (!clip)
        Engine::Log::Error("not found audio clip \"" + name + std::string(suffixInLog) + "\"");
    return clip;
}

}  // namespace Kiln::Sound
