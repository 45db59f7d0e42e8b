/*
 * Turns each new press into an effect object under this component's owner, placed at the press
 * position. Update polls the input and appends whatever GetEffect returns, which keeps _effects
 * ordered oldest first. GetEffect builds from the layout while there is room, and otherwise takes
 * the front object for reuse.
 */
#include "widgets/tap_effect.h"

#include "engine/input/input_state.h"
#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace Kiln::Utility::UI {

void TapEffect::OnCreated() {
    _instance = this;
    _camera = Owner().GetComponent<Engine::Canvas>();
    SetTicks(Engine::Ticks::Update);
    // Reads the effect's layout once in advance, so the first tap does not wait for it.
    if (auto* preloaded = CreateEffect({0, 0}))
        preloaded->SetActive(false);
}

void TapEffect::Update() {
    const auto& input = Engine::Input::Current();
    if (!input.PointerWentDown())
        return;
    if (auto* effect = GetEffect(input.PressPosition()))
        _effects.emplace_back(effect);
}

Engine::SceneObject* TapEffect::GetEffect(Engine::Vector2 position) {
    // Entries whose object is gone or going take up no room, and front() below is sure to be a
    // live object.
    std::erase_if(_effects, [](const auto& effect) { return !effect || effect->IsDestroying(); });
    if (_effects.size() < MaxEffectCount)
        return CreateEffect(position);
    Engine::SceneObject* oldest = _effects.front().Get();
    // Update appends it again: with five queued, the sixth tap moves the first to the back.
    _effects.pop_front();
    // Off, then on: TapRipple starts playing in OnEnabled, so the object must become active anew.
    oldest->SetActive(false);
    Place(*oldest, position);
    oldest->SetActive(true);
    return oldest;
}

Engine::SceneObject* TapEffect::CreateEffect(Engine::Vector2 position) {
    const auto layout = Engine::Resources::Load<Engine::Layout>(_effectPath);
    if (!layout) {
        Engine::Log::Error("TapEffect: cannot load the effect " + _effectPath);
        return nullptr;
    }
    Engine::InstantiateOptions options;
    options.parent = &Owner();
    Engine::SceneObject& effect = Engine::Instantiate(*layout, options);
    Place(effect, position);
    return &effect;
}

void TapEffect::Place(Engine::SceneObject& effect, Engine::Vector2 position) {
    auto& rect = effect.Rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.anchoredPosition = position;
}

void TapEffect::OnDisabled() {
    for (auto& effect : _effects) {
        if (effect)
            effect->Destroy();
    }
    _effects.clear();
}

void TapEffect::OnDestroyed() {
    // A TapEffect created later has replaced _instance, and its entry must stay.
    if (_instance.Get() == this)
        _instance.Reset();
}

}  // namespace Kiln::Utility::UI
