#pragma once
// A tween written in a layout: while the component is enabled it tweens its own object's
// opacity, scale or position from the value the layout gave the object to `_to` (a pulsing
// glow, a bobbing arrow). Each enabling starts it over from that value; disabling stops it.
//
//   {"class": "Engine.TweenAnimation", "fields": {"_property": "scale", "_to": [1.1, 1.1],
//     "_duration": 0.6, "_ease": "InOutSine", "_loops": -1, "_yoyo": true}}

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/math/vectors.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

enum class TweenProperty { Opacity, Scale, Position };
void from_json(const nlohmann::json& json, TweenProperty& property);

class TweenAnimation : public Component {
public:
    // A gentle endless loop (a pulse, a blink, a bob) reads the same at 30 frames a second as at
    // 60, and a window left open on it draws half as often.
    static constexpr double kEndlessFramesPerSecond = 30;

    static void Bind(ClassBuilder<TweenAnimation>& c);

    const Tween& Running() const { return _tween; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The start value as the layout left it, so that every enabling starts from there.
    void RememberStart();
    void RestoreStart();

    TweenProperty _property = TweenProperty::Opacity;
    // One number for opacity, [x, y] for position, [x, y] or [x, y, z] for scale.
    std::vector<float> _to;
    double _duration = 1;
    double _delay = 0;
    Ease _ease = Ease::Linear;
    int _loops = 1;  // below 0: forever
    bool _yoyo = false;
    // Frames a second it asks of an idle window; 0: kEndlessFramesPerSecond for an endless
    // loop, every frame for a tween that ends.
    double _framesPerSecond = 0;

    bool _valid = false;
    float _startOpacity = 1;
    Vector3 _startScale;
    Vector2 _startPosition;
    Tween _tween;
};

}  // namespace Engine
