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

// The mixer's output: stereo, 16 bits a sample.
constexpr int BytesPerFrame = 4;
// SDL's disk output writes through stdio, whose buffer for a pipe is one page: a mixer buffer of
// one page would sometimes stay in it, so the mixer could run one buffer further ahead. A buffer
// of two pages always leaves stdio whole.
constexpr int BufferFrames = 2 * 4096 / BytesPerFrame;

// SDL writes silence without mixing while the device is still paused at its opening, and how
// many such buffers come first depends on the machine. Each mixed buffer goes to the pipe with
// the lowest bit of its first sample set, which the silence never has, so the game can tell the
// mixed buffers in the pipe; the file gets the buffer as mixed.
void MarkMixed(Uint8* stream, int bytes) {
    if (bytes < int(sizeof(Sint16)))
        return;
    Sint16 first;
    std::memcpy(&first, stream, sizeof first);
    first = Sint16(first | 1);
    std::memcpy(stream, &first, sizeof first);
}

bool IsMixed(const std::vector<char>& buffer) {
    Sint16 first;
    std::memcpy(&first, buffer.data(), sizeof first);
    return (first & 1) != 0;
}

void SDLCALL CountMixedBuffer(void* recorder, Uint8* stream, int bytes) {
    static_cast<SoundFileRecorder*>(recorder)->BufferMixed(stream, bytes);
    MarkMixed(stream, bytes);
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
    const int bufferBytes = BufferFrames * BytesPerFrame;
    const int pipeBytes = fcntl(ends[1], F_SETPIPE_SZ, bufferBytes);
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
    std::unique_ptr<SoundFileRecorder> recorder(new SoundFileRecorder(
        ends[0], std::move(file), path, bufferBytes, SdlAudioDevice::Frequency * BytesPerFrame,
        pipeBytes / bufferBytes + 1));
    // Set before the mixer opens, so that its very first buffer is counted.
    Mix_SetPostMix(CountMixedBuffer, recorder.get());
    auto device = SdlAudioDevice::Open(BufferFrames);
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

void SoundFileRecorder::BufferMixed(const Uint8* stream, int bytes) {
    {
        std::lock_guard lock(_mutex);
        ++_mixed;
        _otherBufferSize = _otherBufferSize || bytes != _bufferBytes;
        _unwritten.emplace_back(reinterpret_cast<const char*>(stream),
                                reinterpret_cast<const char*>(stream) + bytes);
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
    if (!IsMixed(buffer)) {
        if (_taken > 0) {
            Log::Error("the mixer stopped mixing: the sound cannot keep in step with the game");
            return false;
        }
        // Written before the first mix; not part of the recording.
        return true;
    }
    std::vector<char> mixed;
    {
        std::lock_guard lock(_mutex);
        mixed = std::move(_unwritten.front());
        _unwritten.pop_front();
    }
    _file.write(mixed.data(), std::streamsize(mixed.size()));
    ++_taken;
    return true;
}

void SoundFileRecorder::MixUntil(double seconds) {
    if (!_open)
        return;
    // The buffers that begin at or before `seconds` are mixed before the game moves on.
    const auto due = int64_t(std::floor(seconds * _bytesPerSecond / _bufferBytes)) + 1;
    while (true) {
        // Until the first mixed buffer is taken, silence written at the device's opening may
        // fill the pipe and the mixer's count says nothing about where it waits.
        if (_taken > 0) {
            // The mixer, once it has mixed the buffers ahead of those taken, waits on the
            // full pipe; until then it is still at work and the game must not command it.
            std::unique_lock lock(_mutex);
            _mixedChanged.wait(
                lock, [this] { return _mixed >= _taken + _buffersAhead || _otherBufferSize; });
            if (_otherBufferSize) {
                lock.unlock();
                Log::Error(
                    "the mixer mixes buffers of another size than asked for: the sound "
                    "cannot keep in step with the game");
                Fail();
                return;
            }
            if (_mixed >= due)
                return;
        }
        if (!TakeBuffer()) {
            Fail();
            return;
        }
    }
}

void SoundFileRecorder::Fail() {
    _failed = true;
    StopMixer();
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
            Fail();
    }
    if (_open)
        StopMixer();
    _file.close();
    if (!_file) {
        Log::Error("cannot write the sound file " + _path.string());
        return false;
    }
    return !_failed;
}

}  // namespace Engine::Sdl
