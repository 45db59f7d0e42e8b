/*
 * Reads animator states and layers from layout JSON and refuses what could not be played. A state
 * is checked by itself as it is read; the layer then checks its states against each other, once
 * all of them are there. The animator depends on this, as it uses the indexes of default and next
 * states without looking for -1.
 */
#include "engine/anim/animator_layer.h"

#include <algorithm>
#include <initializer_list>

#include "engine/anim/layout_refusal.h"

namespace Engine {

namespace {

using nlohmann::json;

using AnimationLayout::Refuse;

// Most keys are optional, so a misspelled one would otherwise pass unnoticed and leave its default
// in place.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> known, const char* what) {
    if (!object.is_object())
        Refuse(std::string("expected ") + what + " as an object", object);
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Refuse("unknown key \"" + key + "\" in " + what, object);
        }
    }
}

}  // namespace

int AnimatorLayer::IndexOf(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName)
            return int(i);
    }
    return -1;
}

void from_json(const json& json, AnimatorState& state) {
    OnlyKeys(json, {"name", "length", "speed", "loop", "framesPerSecond", "next", "tracks"},
             "a state");
    if (!json.contains("name") || !json.at("name").is_string())
        Refuse("a state needs a name", json);
    state.name = json.at("name").get<std::string>();
    // Read before the length, whose default comes from the tracks.
    state.tracks = json.value("tracks", std::vector<AnimationTrack>());
    float lastKey = 0;
    for (const auto& track : state.tracks)
        lastKey = std::max(lastKey, track.EndTime());
    // Tracks ending at 0.5 and 1.2 give a length of 1.2, and a state without tracks gives 0. A
    // length in the layout wins even when it is shorter than the last key.
    state.length = json.value("length", lastKey);
    state.speed = json.value("speed", 1.0f);
    state.loop = json.value("loop", false);
    state.framesPerSecond = json.value("framesPerSecond", 0.0f);
    state.next = json.value("next", std::string());
    if (state.length < 0)
        Refuse("state \"" + state.name + "\" has a length below 0", json);
    if (state.framesPerSecond < 0)
        Refuse("state \"" + state.name + "\" has frames a second below 0", json);
}

void from_json(const json& json, AnimatorLayer& layer) {
    OnlyKeys(json, {"name", "default", "states"}, "a layer");
    layer.name = json.value("name", std::string("Base Layer"));
    layer.states = json.value("states", std::vector<AnimatorState>());
    if (layer.states.empty())
        Refuse("layer \"" + layer.name + "\" has no states", json);
    for (size_t i = 0; i < layer.states.size(); ++i) {
        const AnimatorState& state = layer.states[i];
        // IndexOf returns the first match, so a second state of the same name gets an index other
        // than its own.
        if (layer.IndexOf(state.name) != int(i)) {
            Refuse("layer \"" + layer.name + "\" has two states named \"" + state.name + "\"",
                   json);
        }
        // All states are already read, so a state may be followed by a later one or by itself.
        if (!state.next.empty() && layer.IndexOf(state.next) < 0) {
            Refuse(
                "state \"" + state.name + "\" is followed by unknown state \"" + state.next + "\"",
                json);
        }
    }
    // There is a first state to fall back on, because an empty list was refused above.
    layer.defaultState = json.value("default", layer.states.front().name);
    if (layer.IndexOf(layer.defaultState) < 0) {
        Refuse(
            "layer \"" + layer.name + "\" starts in unknown state \"" + layer.defaultState + "\"",
            json);
    }
}

}  // namespace Engine
