#pragma once
// Shows the player's channel name, polled every frame.

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Views {

class ChannelName final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<ChannelName>& c) {
        c.Field("_text", &ChannelName::_text);
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Weak<Engine::Text> _text;
};

}  // namespace Kiln::Views
