#include "engine/backends/sdl/sound_file_recorder.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/backends/sdl/sdl_audio_device.h"
#include "engine/log/log.h"

namespace Engine::Sdl {

namespace {

void SDLCALL CountMixedBuffer(void* recorder, Uint8*, int) {
    static_cast<SoundFileRecorder*>(recorder)->BufferMixed();
}

std::string ErrnoText() {
    return std::strerror(errno);
}

}  // namespace

std::unique_ptr<SoundFileRecorder> SoundFileRecorder::Open(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Log::Error("cannot write the sound file " + path.string());
        return nullptr;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Log::Error("cannot record the sound: no pipe: " + ErrnoText());
        return nullptr;
    }
    // The smallest pipe holds one page, which is one mixer buffer of 1024 stereo 16-bit frames.
    const int pipeBytes = fcntl(ends[1], F_SETPIPE_SZ, 4096);
    const int bufferBytes = SdlAudioDevice::BufferFrames * 4;
    if (pipeBytes < bufferBytes || pipeBytes % bufferBytes != 0) {
        Log::Error("cannot record the sound: the pipe holds " + std::to_string(pipeBytes) +
                   " bytes, not whole mixer buffers");
        close(ends[0]);
        close(ends[1]);
        return nullptr;
    }
    // The mixer writes to its own opening of the pipe; no pause between buffers, since the
    // pipe paces it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", ("/proc/self/fd/" + std::to_string(ends[1])).c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::unique_ptr<SoundFileRecorder> recorder(
        new SoundFileRecorder(ends[0], std::move(file), path, bufferBytes,
                              SdlAudioDevice::Frequency * 4, pipeBytes / bufferBytes + 1));
    // Set before the mixer opens, so that its very first buffer is counted.
    Mix_SetPostMix(CountMixedBuffer, recorder.get());
    auto device = SdlAudioDevice::Open();
    close(ends[1]);
    if (!device) {
        Mix_SetPostMix(nullptr, nullptr);
        recorder->_open = false;
        return nullptr;
    }
    AudioOutput::Install(std::move(device));
    recorder->MixUntil(0);
    return recorder;
}

SoundFileRecorder::SoundFileRecorder(int pipeRead, std::ofstream file, std::filesystem::path path,
                                     int bufferBytes, int bytesPerSecond, int buffersAhead)
    : _pipeRead(pipeRead),
      _file(std::move(file)),
      _path(std::move(path)),
      _bufferBytes(bufferBytes),
      _bytesPerSecond(bytesPerSecond),
      _buffersAhead(buffersAhead) {}

SoundFileRecorder::~SoundFileRecorder() {
    if (_open)
        StopMixer();
    close(_pipeRead);
}

void SoundFileRecorder::BufferMixed() {
    {
        std::lock_guard lock(_mutex);
        ++_mixed;
    }
    _mixedChanged.notify_all();
}

bool SoundFileRecorder::TakeBuffer() {
    std::vector<char> buffer(static_cast<size_t>(_bufferBytes));
    size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = read(_pipeRead, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Log::Error("the mixer stopped writing the sound: " +
                       (n == 0 ? std::string("end of output") : ErrnoText()));
            return false;
        }
        got += size_t(n);
    }
    _file.write(buffer.data(), std::streamsize(buffer.size()));
    ++_taken;
    return true;
}

void SoundFileRecorder::MixUntil(double seconds) {
    if (!_open)
        return;
    // The buffers that begin at or before `seconds` are mixed before the game moves on.
    const auto due = int64_t(std::floor(seconds * _bytesPerSecond / _bufferBytes)) + 1;
    while (true) {
        {
            // The mixer, once it has mixed the buffers ahead of those taken, waits on the
            // full pipe; until then it is still at work and the game must not command it.
            std::unique_lock lock(_mutex);
            _mixedChanged.wait(lock, [this] { return _mixed >= _taken + _buffersAhead; });
            if (_mixed >= due)
                return;
        }
        if (!TakeBuffer()) {
            _open = false;
            return;
        }
    }
}

void SoundFileRecorder::StopMixer() {
    // Closing the device waits for the mixer thread, which may be waiting on the full pipe.
    std::thread drain([fd = _pipeRead] {
        std::vector<char> sink(4096);
        while (read(fd, sink.data(), sink.size()) > 0) {
        }
    });
    AudioOutput::Install(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    drain.join();
    _open = false;
}

bool SoundFileRecorder::Finish(double seconds) {
    MixUntil(seconds);
    // What was mixed ahead of the game's time is left out, so the file ends where the run did.
    while (_open && _taken * _bufferBytes < int64_t(std::ceil(seconds * _bytesPerSecond))) {
        if (!TakeBuffer())
            _open = false;
    }
    const bool whole = _open;
    if (_open)
        StopMixer();
    _file.close();
    if (!_file) {
        Log::Error("cannot write the sound file " + _path.string());
        return false;
    }
    return whole;
}

}  // namespace Engine::Sdl
