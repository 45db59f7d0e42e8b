#pragma once
// The header's coin counter: shows the player's coins, polled every frame so that writers never
// have to tell it.

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Views {

class Coin final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<Coin>& c) { c.Field("_text", &Coin::_text); }

protected:
    void OnCreated() override;
    void OnStart() override;
    void Update() override;

private:
    void Show(int coin);

    Engine::Weak<Engine::Text> _text;
    int _coin = 0;
};

}  // namespace Kiln::Views
