#pragma once
// A banner over every screen that tells the player, for a few seconds, that progress cannot be
// saved (and why), and later that saving works again. Polls the save results every frame.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Views {

class SaveNotice final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<SaveNotice>& c) {
        c.Field("_banner", &SaveNotice::_banner)
            .Field("_text", &SaveNotice::_text)
            .Field("_seconds", &SaveNotice::_seconds);
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Weak<Engine::SceneObject> _banner;
    Engine::Weak<Engine::Text> _text;
    float _seconds = 6;
    uint64_t _shownNumber = 0;
    double _hideAt = 0;
};

}  // namespace Kiln::Views
