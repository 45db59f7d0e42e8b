#pragma once
// One character figure on the home screen: shown while the player has the character and it is
// not away on the running broadcast. Its button is bound to Home.OnClickCharacter(_id). The
// figure's picture is loaded when it first shows, so that characters the player does not have
// yet take no memory.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"

namespace Kiln::Views::Home {

class Character final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<Character>& c) {
        c.Field("_id", &Character::_id).Field("_wrapper", &Character::_wrapper);
    }

    int Id() const { return _id; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    int _id = 0;
    Engine::Weak<Engine::SceneObject> _wrapper;
    bool _pictureLoaded = false;
};

}  // namespace Kiln::Views::Home
