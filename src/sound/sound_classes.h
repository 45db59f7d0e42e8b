#pragma once
// Puts the sound components in the class registry under "Kiln.Sound.<Class>", so that layouts
// can place them. Safe to call more than once.

namespace Kiln::Sound {
void RegisterSoundClasses();
}  // namespace Kiln::Sound
