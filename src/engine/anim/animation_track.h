#pragma once
// One keyframed property of one object, as an animator state plays it. Layouts write a track as
// {"path": "Light", "property": "opacity", "keys": [[0, 0], [0.5, 1, "OutCubic"]]}: a node path
// from the animator's object ("" for the object itself) and keys of [time, value] with an
// optional easing curve for the way from that key to the next. Values: opacity a number, scale a
// number (uniform) or [x, y] or [x, y, z], position [x, y], active true or false (it switches
// at its keys, no blend in between). Format for authors: docs/animation.md.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ease.h"
#include "engine/math/vectors.h"

namespace Engine {

class SceneObject;

enum class TrackProperty { Opacity, Scale, Position, Active };

struct Keyframe {
    float time = 0;
    Vector3 value;  // opacity and active in x, position in x and y
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Opacity;
    std::vector<Keyframe> keys;  // at least one, in time order

    float EndTime() const { return keys.back().time; }
    // The value at `time`: held before the first key and after the last.
    Vector3 Sample(float time) const;
    void Apply(SceneObject& target, float time) const;
};

// Malformed tracks throw nlohmann's errors, which the layout reader reports with file and place.
void from_json(const nlohmann::json& json, AnimationTrack& track);

}  // namespace Engine
