/*
 * Each call writes one log line and changes no playback, so callers need no check for a music
 * manager.
 */
#include "screens/broadcast/broadcast_sound.h"

#include "engine/log/log.h"

namespace Kiln::Controllers::Main::BroadcastSound {

void PauseMusic() {
    Engine::Log::Info("BroadcastSound: pause the music (no music manager in this build)");
}

void ResumeMusic() {
    Engine::Log::Info("BroadcastSound: resume the music (no music manager in this build)");
}

}  // namespace Kiln::Controllers::Main::BroadcastSound
