#pragma once
// The broadcast loop's one way to the music: the background music paused while a screen of its
// own plays (the new-character announcement, the sponsor break) and resumed after. The music
// manager is not in this build yet, so the calls are logged; connecting it changes only this
// file.

namespace Kiln::Controllers::Main::BroadcastSound {

void PauseMusic();
// Restarts the paused track from its beginning.
void ResumeMusic();

}  // namespace Kiln::Controllers::Main::BroadcastSound
