#pragma once
// Names a screen's music in its layout: asks the shared music player for the track when the
// screen's object is created (unless told not to), so screens never name tracks in code.

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "sound/music_manager.h"

namespace Kiln::Sound {

class MusicAttacher final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<MusicAttacher>& c) {
        c.Inject("_manager", &MusicAttacher::_manager)
            .Field("_name", &MusicAttacher::_name)
            .Field("_isLoop", &MusicAttacher::_isLoop)
            .Field("_isPlayAwake", &MusicAttacher::_isPlayAwake)
            .Handler("Play", &MusicAttacher::Play);
    }

    const std::string& Name() const { return _name; }
    void Play();

protected:
    void OnCreated() override;

private:
    Engine::Weak<MusicManager> _manager;
    std::string _name;
    bool _isLoop = true;
    bool _isPlayAwake = true;
};

}  // namespace Kiln::Sound
