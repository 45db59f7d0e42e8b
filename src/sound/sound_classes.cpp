#include "sound/sound_classes.h"

#include "engine/reflect/class_builder.h"
#include "sound/music_attacher.h"
#include "sound/silent_button.h"
#include "sound/sound_fx_attacher.h"

namespace Kiln::Sound {

// One list, called at start-up: a class registered only by a static initialiser in a static
// library vanishes when nothing else links its object file.
void RegisterSoundClasses() {
    static const bool registered = [] {
        Engine::RegisterClass<MusicAttacher>("Kiln.Sound.MusicAttacher");
        Engine::RegisterClass<SoundFxAttacher>("Kiln.Sound.SoundFxAttacher");
        Engine::RegisterClass<SilentButton>("Kiln.Sound.SilentButton");
        return true;
    }();
    (void)registered;
}

}  // namespace Kiln::Sound
