/*
 * Runs the stopped, playing and paused states on the app clock and mirrors the changes to the
 * device under one voice id. While playing, the position is worked out on demand from the last
 * known place and the time since, so nothing has to be updated each frame. The end of a clip is
 * therefore noticed late: the queries test for it, and Play, Pause, SetTime and SetLoop settle it
 * before they act.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace Engine {

namespace {
double Now() {
    return Time::Current().AppTime();
}
}  // namespace

AudioSource::AudioSource() : _voice(AudioOutput::NewVoice()) {}

AudioSource::~AudioSource() {
    AudioOutput::Device().Release(_voice);
}

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

std::string AudioSource::ClipName() const {
    return _clip ? _clip->Name() : std::string();
}

double AudioSource::Unwrapped() const {
    // Not folded back at the end of a loop: 23 s into a 10 s loop this gives 23, and Time() gives
    // 3.
    return _state == State::Playing ? _position + (Now() - _since) : _position;
}

bool AudioSource::Ended() const {
    return _state == State::Playing && !_loop && _clip && Unwrapped() >= _clip->Length();
}

void AudioSource::Settle() {
    if (!Ended())
        return;
    _state = State::Stopped;
    _position = 0;
}

void AudioSource::StartVoice() {
    _since = Now();
    _restartOnUnPause = false;
    AudioOutput::Device().Start(_voice, *_clip, _loop, _position);
}

void AudioSource::Play() {
    if (!_clip) {
        Log::Warning("audio source on \"" + Owner().Name() + "\" has no clip to play");
        return;
    }
    Settle();
    if (_state == State::Paused) {
        UnPause();
        return;
    }
    if (_state == State::Playing)
        _position = 0;
    _state = State::Playing;
    StartVoice();
}

void AudioSource::Stop() {
    const bool wasSounding = _state != State::Stopped;
    _state = State::Stopped;
    _position = 0;
    _restartOnUnPause = false;
    if (wasSounding)
        AudioOutput::Device().Stop(_voice);
}

void AudioSource::Pause() {
    // Without this, a clip already past its end would become paused at 0 instead of stopped.
    Settle();
    if (_state != State::Playing)
        return;
    // Must come before the state changes, since the running clock is counted only while playing.
    _position = Time();
    _state = State::Paused;
    AudioOutput::Device().Pause(_voice);
}

void AudioSource::UnPause() {
    if (_state != State::Paused)
        return;
    _state = State::Playing;
    if (_restartOnUnPause) {
        StartVoice();
        return;
    }
    _since = Now();
    AudioOutput::Device().Resume(_voice);
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && !Ended();
}

double AudioSource::Time() const {
    if (!_clip || Ended())
        return 0;
    const double length = _clip->Length();
    const double position = Unwrapped();
    return _loop && length > 0 ? std::fmod(position, length) : std::min(position, length);
}

void AudioSource::SetTime(double seconds) {
    Settle();
    _position = _clip ? std::clamp(seconds, 0.0, _clip->Length()) : 0;
    if (_state == State::Playing) {
        StartVoice();
    } else if (_state == State::Paused) {
        _restartOnUnPause = true;
    }
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop)
        return;
    Settle();
    if (_state != State::Playing) {
        _loop = loop;
        return;
    }
    // Taken while the old loop flag still holds: 23 s into a 10 s loop goes on from 3 s. With the
    // flag cleared first, 23 would lie past the end and the play would count as over.
    _position = Time();
    _loop = loop;
    StartVoice();
}

}  // namespace Engine
