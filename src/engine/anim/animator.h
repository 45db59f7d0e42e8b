#pragma once
// Plays keyframed states on the scene objects under it, one state per layer at a time, and
// reports each layer's current state and how far it has played (normalized time: 1 after one
// play, 2 after two loops; it keeps growing while a played-through state holds its last frame).
// Whenever the animator is enabled (its object activated), every layer starts again in its
// default state at time 0. States come from the layout (field "_layers", docs/animation.md).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_layer.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string fullName;  // "Base Layer.StartBroadcastAnimation"
    std::string name;      // "StartBroadcastAnimation"
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;

    // Either the full name or the state's own name.
    bool IsName(std::string_view stateName) const {
        return stateName == fullName || stateName == name;
    }
    // The state is this one and has reached its end at least once.
    bool HasPlayedThrough(std::string_view stateName) const {
        return IsName(stateName) && normalizedTime >= 1;
    }
};

class Animator : public Component {
public:
    static void Bind(ClassBuilder<Animator>& c);

    // Replaces what the layout gave; the layers start over in their default states.
    void SetLayers(std::vector<AnimatorLayer> layers);
    size_t LayerCount() const { return _layers.size(); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // An empty info, with an error line, for a layer it does not have.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Switches a layer to a state (full or own name) at a normalized time; false, with an error
    // line, when there is no such state.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    // Some layer's state loops, has not played through, or has a state to follow.
    bool IsAnimating() const;
    // Seconds between the frames its moving layers need: 0 for every frame, the longest gap its
    // gentlest states allow otherwise; none while nothing moves.
    std::optional<double> FrameInterval() const;
    // The animation step: moves every layer on by `seconds` (times the speeds) and applies it.
    void Advance(double seconds);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct LayerRun {
        int state = 0;
        double time = 0;
        bool fresh = true;  // switched this frame: first moves in the next
        // Per state, per track: the object it animates.
        std::vector<std::vector<Weak<SceneObject>>> targets;
    };
    void ResolveTargets();
    void Restart();
    void Enter(LayerRun& run, int state, double time);
    void AdvanceLayer(size_t layer, double seconds);
    void ApplyLayer(size_t layer) const;
    bool LayerMoves(size_t layer) const;

    std::vector<AnimatorLayer> _layers;
    std::vector<LayerRun> _runs;
    float _speed = 1;
    bool _created = false;
};

// Finishes once the layer's current state is `stateName` and has played through (looked at every
// frame, as the animator moves once a frame); at once for an animator that is none or gone.
Task<> UntilPlayedThrough(Weak<Animator> animator, std::string stateName, int layer = 0);

}  // namespace Engine
