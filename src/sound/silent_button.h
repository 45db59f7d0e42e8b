#pragma once
// Says in a layout why a button or toggle has no sound-effect attacher (its screen's code plays
// the sound, or it is meant to be quiet). The layout sound check reads the reason; the game
// does nothing with it.

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_builder.h"

namespace Kiln::Sound {

class SilentButton final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<SilentButton>& c) {
        c.Field("_reason", &SilentButton::_reason);
    }

    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

}  // namespace Kiln::Sound
