#pragma once
// What an animator plays, as its layout writes it: layers of named states, each state a set of
// keyframed tracks. A state's full name is its layer's name, a point and its own name
// ("Base Layer.StartBroadcastAnimation"). Format for authors: docs/animation.md.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_track.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    // Seconds of one play at speed 1; the last key of any track when the layout gives none.
    float length = 0;
    float speed = 1;
    bool loop = false;
    // Frames a second it needs in a window; 0: every frame. A gentle idle loop (a floating logo,
    // a breathing text) reads the same at 30, and costs half.
    float framesPerSecond = 0;
    // The state that follows once this one has played through (none: it holds its last frame).
    std::string next;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    // The state the layer starts in whenever the animator is enabled; the first when none.
    std::string defaultState;
    std::vector<AnimatorState> states;

    // -1 when there is no such state.
    int IndexOf(std::string_view stateName) const;
};

void from_json(const nlohmann::json& json, AnimatorState& state);
// Also checks that state names are unique and that every default and next state exists.
void from_json(const nlohmann::json& json, AnimatorLayer& layer);

}  // namespace Engine
