/*
 * Plays one state per layer and writes its tracks to the scene objects below the animator.
 * ResolveTargets builds _runs, one entry per layer with the objects its tracks animate, and has to
 * come before Restart, Play or Advance can use a layer. While _runs and _layers differ in size,
 * the public queries report nothing and Advance leaves everything as it is. Time runs on without
 * wrapping in LayerRun, and ApplyLayer alone turns it into a time within the state.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/async/awaitables.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace Engine {

namespace {
std::string FullName(const AnimatorLayer& layer, const AnimatorState& state) {
    return layer.name + "." + state.name;
}
}  // namespace

void Animator::Bind(ClassBuilder<Animator>& c) {
    c.Field("_layers", &Animator::_layers).Field("_speed", &Animator::_speed);
}

void Animator::SetLayers(std::vector<AnimatorLayer> layers) {
    _layers = std::move(layers);
    // The old runs hold state indexes and targets that belong to the replaced layers.
    _runs.clear();
    // Before it is created the object may still be filled in; OnCreated resolves then.
    if (!_created)
        return;
    ResolveTargets();
    // A disabled animator needs no restart here, as OnEnabled does it.
    if (IsActiveAndEnabled())
        Restart();
}

void Animator::OnCreated() {
    _created = true;
    ResolveTargets();
}

void Animator::OnEnabled() {
    // Restart also applies time 0, so the objects show their first frame before any step has run.
    Restart();
    AnimationSystem::Current().Join(*this);
}

void Animator::OnDisabled() {
    AnimationSystem::Current().Leave(*this);
}

void Animator::ResolveTargets() {
    // This also sets every layer back to state 0 at time 0. Targets nest by layer, state and track
    // in the layout's order, so that ApplyLayer finds them by the same indexes.
    _runs.assign(_layers.size(), LayerRun{});
    for (size_t l = 0; l < _layers.size(); ++l) {
        for (const AnimatorState& state : _layers[l].states) {
            auto& targets = _runs[l].targets.emplace_back();
            for (const AnimationTrack& track : state.tracks) {
                SceneObject* target = Owner().Find(track.path);
                if (!target) {
                    Log::Error("animator on \"" + Owner().Name() + "\": state \"" +
                               FullName(_layers[l], state) + "\" animates \"" + track.path +
                               "\", which is not there");
                }
                // A missing object still takes its place in the list, otherwise the targets after
                // it would move to the wrong tracks.
                targets.emplace_back(target);
            }
        }
    }
}

void Animator::Restart() {
    for (size_t l = 0; l < _layers.size(); ++l) {
        // The default state must exist, since its index is used unchecked from here on. The JSON
        // reader sees to that; layers built in code must do so themselves.
        Enter(_runs[l], _layers[l].IndexOf(_layers[l].defaultState), 0);
        ApplyLayer(l);
    }
}

void Animator::Enter(LayerRun& run, int state, double time) {
    run.state = state;
    run.time = time;
    run.fresh = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || size_t(layer) >= _layers.size() || _runs.size() != _layers.size()) {
        Log::Error("animator on \"" + Owner().Name() + "\" has no layer " + std::to_string(layer));
        return {};
    }
    const AnimatorLayer& data = _layers[size_t(layer)];
    const LayerRun& run = _runs[size_t(layer)];
    const AnimatorState& state = data.states[size_t(run.state)];
    AnimatorStateInfo info;
    info.fullName = FullName(data, state);
    info.name = state.name;
    info.length = state.length;
    info.loop = state.loop;
    // Not capped at 1: 3 seconds into a state of 2 seconds gives 1.5. A state without length
    // counts as played through at once.
    info.normalizedTime = state.length > 0 ? float(run.time / state.length) : 1.0f;
    return info;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const bool hasLayer =
        layer >= 0 && size_t(layer) < _layers.size() && _runs.size() == _layers.size();
    const AnimatorLayer* data = hasLayer ? &_layers[size_t(layer)] : nullptr;
    int index = -1;
    for (size_t i = 0; data && i < data->states.size(); ++i) {
        // The full name is tried as well, so "Idle" and "Base Layer.Idle" reach the same state.
        if (stateName == data->states[i].name || stateName == FullName(*data, data->states[i])) {
            index = int(i);
        }
    }
    if (index < 0) {
        Log::Error("animator on \"" + Owner().Name() + "\" has no state \"" +
                   std::string(stateName) + "\" on layer " + std::to_string(layer));
        return false;
    }
    // Normalized time becomes seconds: 0.5 in a state of 2 seconds starts at 1. The result is
    // applied at once instead of waiting for the next step.
    Enter(_runs[size_t(layer)], index, double(normalizedTime) * data->states[size_t(index)].length);
    ApplyLayer(size_t(layer));
    return true;
}

bool Animator::LayerMoves(size_t layer) const {
    const AnimatorState& state = _layers[layer].states[size_t(_runs[layer].state)];
    // A state with a follower counts as moving even at its end, because the switch is still to
    // come.
    return state.loop || !state.next.empty() || _runs[layer].time < state.length;
}

bool Animator::IsAnimating() const {
    if (_runs.size() != _layers.size())
        return false;
    for (size_t l = 0; l < _layers.size(); ++l) {
        if (LayerMoves(l))
            return true;
    }
    return false;
}

std::optional<double> Animator::FrameInterval() const {
    std::optional<double> interval;
    if (_runs.size() != _layers.size())
        return interval;
    for (size_t l = 0; l < _layers.size(); ++l) {
        if (!LayerMoves(l))
            continue;
        const float fps = _layers[l].states[size_t(_runs[l].state)].framesPerSecond;
        const double gap = fps > 0 ? 1.0 / double(fps) : 0.0;
        // The most demanding layer wins: 30 and 60 frames a second give 1/60, and a moving layer
        // without a rate brings the gap down to 0.
        interval = interval ? std::min(*interval, gap) : gap;
    }
    return interval;
}

void Animator::Advance(double seconds) {
    if (_runs.size() != _layers.size())
        return;
    for (size_t l = 0; l < _layers.size(); ++l)
        AdvanceLayer(l, seconds);
}

void Animator::AdvanceLayer(size_t layer, double seconds) {
    LayerRun& run = _runs[layer];
    // The first step after a switch only clears the flag, so the frame time that led up to the
    // switch is not charged to the new state.
    if (std::exchange(run.fresh, false))
        return;
    const AnimatorLayer& data = _layers[layer];
    const AnimatorState& state = data.states[size_t(run.state)];
    // Asked before the time moves on, so that the step that crosses the end is still applied. With
    // length 1, time 0.9 and a step of 0.2 the layer has moved, and ApplyLayer holds it at 1; the
    // next step returns early, though its time keeps growing.
    const bool moved = LayerMoves(layer);
    run.time += seconds * double(_speed) * double(state.speed);
    // A played-through state holds its last frame, which was applied when it got there.
    if (!moved)
        return;
    // One switch per frame at most, so that states of no length cannot spin.
    if (!state.next.empty() && run.time >= state.length) {
        // The time past the end carries into the next state: 1.1 in a state of length 1 starts the
        // follower at 0.1.
        const double overflow = run.time - state.length;
        ApplyLayer(layer);  // the last frame of the state that ends
        Enter(run, data.IndexOf(state.next), overflow);
        // The overflow was this frame's move, so the next step must count in full.
        run.fresh = false;
    }
    ApplyLayer(layer);
}

void Animator::ApplyLayer(size_t layer) const {
    const LayerRun& run = _runs[layer];
    const AnimatorState& state = _layers[layer].states[size_t(run.state)];
    double time = run.time;
    // A loop wraps, so 2.5 in a length of 1 plays at 0.5, while other states stop at their length.
    // The length check keeps fmod from dividing by 0.
    if (state.loop && state.length > 0) {
        time = std::fmod(time, double(state.length));
    } else {
        time = std::min(time, double(state.length));
    }
    const auto& targets = run.targets[size_t(run.state)];
    for (size_t t = 0; t < state.tracks.size(); ++t) {
        // Objects that were not found or have since gone are skipped, and the other tracks play
        // on.
        if (SceneObject* target = targets[t].Get())
            state.tracks[t].Apply(*target, float(time));
    }
}

Task<> UntilPlayedThrough(Weak<Animator> animator, std::string stateName, int layer) {
    return WaitUntil([animator = std::move(animator), stateName = std::move(stateName), layer] {
        // The animator is looked up anew at each check, as it may go away during the wait, which
        // then ends.
        const Animator* playing = animator.Get();
        return !playing || playing->GetCurrentAnimatorStateInfo(layer).HasPlayedThrough(stateName);
    });
}

}  // namespace Engine
