/*
 * Keeps one audio source per clip name in a map of weak references, while the sources themselves
 * are components of the owner object. Play loads the clip, gets its source from Attach and leaves
 * the start to a coroutine, so the caller holds the source before a delayed effect sounds. Clear
 * keeps the map from collecting silent sources.
 */
#include "sound/sound_fx_manager.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/core/scene_object.h"
#include "engine/platform/app_lifecycle.h"
#include "sound/clip_lookup.h"

namespace Kiln::Sound {

using Engine::AudioSource;
using Engine::Weak;

void SoundFxManager::OnCreated() {
    _appPause = Engine::Platform::AppLifecycle::PauseChanged().Connect(
        [this](bool paused) { FollowAppPause(paused); });
}

Weak<AudioSource> SoundFxManager::Play(const std::string& fxName, bool isNeccessarily, bool isLoop,
                                       float inverval) {
    const auto clip = LoadClip(Path, fxName, ".mp3");
    if (!clip)
        return {};
    Weak<AudioSource> source = Attach(*clip);
    StartRoutine(Start(source, isNeccessarily, isLoop, inverval));
    return source;
}

Engine::Task<> SoundFxManager::Start(Weak<AudioSource> source, bool isNeccessarily, bool isLoop,
                                     float inverval) {
    if (!source)
        co_return;
    if (inverval > 0) {
        co_await Engine::Delay(inverval);
        // Checked again because the source may be gone after the wait: it is silent meanwhile, so
        // a Clear in between destroys it.
        if (!source)
            co_return;
    }
    if (source->IsPlaying() && !isNeccessarily)
        co_return;
    source->SetLoop(isLoop);
    source->Play();  // from the start when it still sounds
}

Weak<AudioSource> SoundFxManager::Attach(const Engine::AudioClip& clip) {
    // The test comes before the insertion: with 20 entries a 21st is still added, and the next
    // call, finding 21, sweeps. Sources that are playing survive, so the map can grow further. The
    // sweep may also remove this clip's own silent source, which is why the lookup follows it.
    if (_audios.size() > MaxAudioCount)
        Clear();
    // An entry whose source has been destroyed counts as not found and is overwritten below.
    if (const auto found = _audios.find(clip.Name()); found != _audios.end() && found->second)
        return found->second;
    auto& source = Owner().AddComponent<AudioSource>();
    source.SetClip(clip);
    _audios[clip.Name()] = &source;
    return &source;
}

void SoundFxManager::Stop(const Engine::AudioClip& clip) {
    // The entry stays in the map, so the next play of this clip reuses the source.
    if (const auto found = _audios.find(clip.Name()); found != _audios.end() && found->second)
        found->second->Stop();
}

void SoundFxManager::Pause() {
    for (auto& [name, source] : _audios) {
        if (source)
            source->Pause();
    }
}

void SoundFxManager::Resume() {
    for (auto& [name, source] : _audios) {
        if (source)
            source->Play();
    }
}

void SoundFxManager::Clear() {
    // Returning true erases the entry. That covers silent sources, which are destroyed first
    // because dropping a weak reference would leave them on the object, and entries whose source
    // is already gone.
    std::erase_if(_audios, [](auto& entry) {
        AudioSource* source = entry.second.Get();
        if (source && source->IsPlaying())
            return false;
        if (source)
            source->Destroy();
        return true;
    });
}

void SoundFxManager::FollowAppPause(bool paused) {
    for (auto& [name, source] : _audios) {
        if (!source)
            continue;
        // Only what sounded comes back: an effect that had ended stays quiet.
        if (paused && source->IsPlaying()) {
            source->Pause();
        } else if (!paused) {
            source->UnPause();
        }
    }
}

}  // namespace Kiln::Sound
