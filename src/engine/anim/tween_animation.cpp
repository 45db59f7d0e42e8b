/*
 * Plays one tween described in the layout while its component is enabled. OnCreated checks the
 * number of target values and remembers how the object started. Each OnEnabled puts the animated
 * property back to that start and makes a new tween, which OnDisabled kills, so every run begins
 * from the same place.
 */
#include "engine/anim/tween_animation.h"

#include <string>

#include "engine/anim/object_opacity.h"
#include "engine/anim/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
// The least number of values for the property; OnCreated lets scale have a third.
size_t ValuesFor(TweenProperty property) {
    return property == TweenProperty::Opacity ? 1 : 2;
}

const char* ValuesWanted(TweenProperty property) {
    switch (property) {
        case TweenProperty::Opacity:
            return "one number";
        case TweenProperty::Scale:
            return "[x, y] or [x, y, z]";
        case TweenProperty::Position:
            return "[x, y]";
    }
    return "";
}
}  // namespace

void from_json(const nlohmann::json& json, TweenProperty& property) {
    const std::string name = json.is_string() ? json.get<std::string>() : "";
    if (name == "opacity") {
        property = TweenProperty::Opacity;
    } else if (name == "scale") {
        property = TweenProperty::Scale;
    } else if (name == "position") {
        property = TweenProperty::Position;
    } else {
        throw nlohmann::json::type_error::create(
            302, "expected \"opacity\", \"scale\" or \"position\"", &json);
    }
}

void TweenAnimation::Bind(ClassBuilder<TweenAnimation>& c) {
    c.Field("_property", &TweenAnimation::_property)
        .Field("_to", &TweenAnimation::_to)
        .Field("_duration", &TweenAnimation::_duration)
        .Field("_delay", &TweenAnimation::_delay)
        .Field("_ease", &TweenAnimation::_ease)
        .Field("_loops", &TweenAnimation::_loops)
        .Field("_yoyo", &TweenAnimation::_yoyo)
        .Field("_framesPerSecond", &TweenAnimation::_framesPerSecond);
}

void TweenAnimation::OnCreated() {
    const size_t wanted = ValuesFor(_property);
    const bool scaleInDepth = _property == TweenProperty::Scale && _to.size() == 3;
    // Scale may have two or three numbers, but a position with three is refused. The error is only
    // logged, and the component then stays idle.
    _valid = _to.size() == wanted || scaleInDepth;
    if (!_valid) {
        Log::Error("tween animation on \"" + Owner().Name() + "\": \"_to\" needs " +
                   ValuesWanted(_property) + ", not " + std::to_string(_to.size()) + " numbers");
    }
    // Taken once, before this component has started a tween. Taken at each enabling, it could
    // catch a value an earlier run had left half way.
    RememberStart();
}

void TweenAnimation::RememberStart() {
    _startOpacity = ObjectOpacity::Get(Owner());
    _startScale = Owner().Rect().localScale;
    _startPosition = Owner().Rect().anchoredPosition;
}

void TweenAnimation::RestoreStart() {
    switch (_property) {
        case TweenProperty::Opacity:
            ObjectOpacity::Set(Owner(), _startOpacity);
            break;
        case TweenProperty::Scale:
            Owner().Rect().localScale = _startScale;
            break;
        case TweenProperty::Position:
            Owner().Rect().anchoredPosition = _startPosition;
            break;
    }
}

void TweenAnimation::OnEnabled() {
    // The _to indexes below rely on the count checked in OnCreated.
    if (!_valid)
        return;
    // Has to come before the new tween, as the last run may have stopped anywhere between start
    // and target.
    RestoreStart();
    switch (_property) {
        case TweenProperty::Opacity:
            _tween = Tweens::Opacity(Owner(), _to[0], _duration);
            break;
        case TweenProperty::Scale:
            // With two numbers the depth stays at its starting value.
            _tween = Tweens::Scale(
                Owner(), {_to[0], _to[1], _to.size() == 3 ? _to[2] : _startScale.z}, _duration);
            break;
        case TweenProperty::Position:
            _tween = Tweens::Position(Owner(), {_to[0], _to[1]}, _duration);
            break;
    }
    // A frame rate above 0 in the layout wins. Without one, an endless tween (_loops below 0)
    // takes kEndlessFramesPerSecond, and a finite one gets 0, which asks for every frame.
    _tween.SetEase(_ease)
        .SetDelay(_delay)
        .SetLoops(_loops, _yoyo ? LoopType::Yoyo : LoopType::Restart)
        .SetFramesPerSecond(_framesPerSecond > 0 ? _framesPerSecond
                            : _loops < 0         ? kEndlessFramesPerSecond
                                                 : 0);
}

void TweenAnimation::OnDisabled() {
    // The tween may have completed by itself before this; the call then does nothing.
    _tween.Kill();
}

}  // namespace Engine
