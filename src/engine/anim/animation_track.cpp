/*
 * Reads keyframed tracks from layout JSON and plays them onto scene objects. The reader throws at
 * the first bad value, so a track that was read has at least one key, with times that never fall,
 * and Sample relies on both. Every property travels as a Vector3, whatever its JSON shape. Apply
 * samples the track at a time and writes only the components its property uses.
 */
#include "engine/anim/animation_track.h"

#include <algorithm>

#include "engine/anim/layout_refusal.h"
#include "engine/anim/object_opacity.h"
#include "engine/core/scene_object.h"

namespace Engine {

namespace {

using nlohmann::json;

using AnimationLayout::Refuse;

// A value that is not a string becomes an empty name, so it ends in the same refusal as an unknown
// one.
TrackProperty PropertyFrom(const json& json) {
    const std::string name = json.is_string() ? json.get<std::string>() : "";
    if (name == "opacity")
        return TrackProperty::Opacity;
    if (name == "scale")
        return TrackProperty::Scale;
    if (name == "position")
        return TrackProperty::Position;
    if (name == "active")
        return TrackProperty::Active;
    Refuse("expected \"opacity\", \"scale\", \"position\" or \"active\"", json);
}

Vector3 ValueFrom(TrackProperty property, const json& value) {
    switch (property) {
        case TrackProperty::Opacity:
            if (!value.is_number())
                Refuse("expected an opacity number", value);
            return {value.get<float>(), 0, 0};
        case TrackProperty::Active:
            if (!value.is_boolean())
                Refuse("expected true or false", value);
            return {value.get<bool>() ? 1.0f : 0.0f, 0, 0};
        case TrackProperty::Position: {
            const auto position = value.get<Vector2>();
            return {position.x, position.y, 0};
        }
        // One number scales x and y alike and two numbers set them apart, both with depth 1: 2
        // gives {2, 2, 1} and [2, 3] gives {2, 3, 1}. Any other shape is left to Vector3's own
        // reader.
        case TrackProperty::Scale:
            if (value.is_number())
                return {value.get<float>(), value.get<float>(), 1};
            if (value.is_array() && value.size() == 2) {
                const auto scale = value.get<Vector2>();
                return {scale.x, scale.y, 1};
            }
            return value.get<Vector3>();
    }
    return {};
}

Keyframe KeyFrom(TrackProperty property, const json& key) {
    if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number()) {
        Refuse("expected a key [time, value] or [time, value, \"Ease\"]", key);
    }
    Keyframe frame;
    frame.time = key[0].get<float>();
    if (frame.time < 0)
        Refuse("a key's time is below 0", key);
    frame.value = ValueFrom(property, key[1]);
    // Without a third element the key keeps the Linear curve of a new Keyframe.
    if (key.size() == 3)
        frame.ease = key[2].get<Ease>();
    return frame;
}

float Lerp(float from, float to, float progress) {
    return from + (to - from) * progress;
}

}  // namespace

void from_json(const json& json, AnimationTrack& track) {
    if (!json.is_object())
        Refuse("expected a track {\"path\", \"property\", \"keys\"}", json);
    for (const auto& [key, value] : json.items()) {
        if (key != "path" && key != "property" && key != "keys") {
            Refuse("unknown key \"" + key + "\" in a track", json);
        }
    }
    track.path = json.value("path", std::string());
    if (!json.contains("property"))
        Refuse("a track without \"property\"", json);
    // The property comes before the keys, because it decides which JSON shape each key's value
    // must have.
    track.property = PropertyFrom(json.at("property"));
    const auto keys = json.find("keys");
    if (keys == json.end() || !keys->is_array() || keys->empty()) {
        Refuse("a track needs at least one key", json);
    }
    track.keys.clear();
    for (const auto& key : *keys) {
        track.keys.push_back(KeyFrom(track.property, key));
        // Equal times pass and make a jump: with two keys at 0.5, Sample gives the later one from
        // 0.5 on.
        if (track.keys.size() > 1 &&
            track.keys.back().time < track.keys[track.keys.size() - 2].time) {
            Refuse("keys out of time order", key);
        }
    }
}

Vector3 AnimationTrack::Sample(float time) const {
    // Finds the first key strictly after the time, so a key counts as reached at exactly its own
    // time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Keyframe& from = *(next - 1);
    // The flag holds the earlier key's value until the next key is reached.
    if (property == TrackProperty::Active)
        return from.value;
    const float span = next->time - from.time;
    // The curve belongs to the key being left. Between keys at 0 and 0.5, time 0.125 gives
    // progress 0.25 before easing.
    const float progress = Evaluate(from.ease, span > 0 ? (time - from.time) / span : 1);
    return {Lerp(from.value.x, next->value.x, progress),
            Lerp(from.value.y, next->value.y, progress),
            Lerp(from.value.z, next->value.z, progress)};
}

void AnimationTrack::Apply(SceneObject& target, float time) const {
    const Vector3 value = Sample(time);
    switch (property) {
        case TrackProperty::Opacity:
            ObjectOpacity::Set(target, value.x);
            break;
        case TrackProperty::Scale:
            target.Rect().localScale = value;
            break;
        case TrackProperty::Position:
            target.Rect().anchoredPosition = {value.x, value.y};
            break;
        case TrackProperty::Active:
            // Active is stored as 1 or 0, so 0.5 tells them apart. This runs every time the track
            // is applied, and only a real change may reach SetActive.
            if (target.ActiveSelf() != (value.x > 0.5f))
                target.SetActive(value.x > 0.5f);
            break;
    }
}

}  // namespace Engine
