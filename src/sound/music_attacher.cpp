/*
 * Hands the component's track name and loop flag to the shared player, at creation or on request.
 */
#include "sound/music_attacher.h"

#include "sound/manager_lookup.h"

namespace Kiln::Sound {

void MusicAttacher::OnCreated() {
    if (_isPlayAwake)
        Play();
}

void MusicAttacher::Play() {
    if (auto* manager = InjectedOrShared(_manager, "MusicAttacher"))
        manager->Play(_name, _isLoop);
}

}  // namespace Kiln::Sound
