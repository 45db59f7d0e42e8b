#pragma once
// The sound of a headless run written to a file: the real mixer on SDL's disk output, whose
// output goes through a pipe of one buffer that the game drains frame by frame. The mixer thread
// can only mix a buffer once the game has taken the one before, and the game waits for that mix
// before its next frame, so every buffer is mixed at the same virtual time on any machine and the
// same script gives the same samples however fast or loaded the machine is.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine::Sdl {

class SoundFileRecorder {
public:
    // Installs the mixer as the game's audio device; none, with an error line, when SDL's disk
    // output cannot be opened or the file cannot be written.
    static std::unique_ptr<SoundFileRecorder> Open(const std::filesystem::path& file);
    // Puts the silent device back if Finish was not called.
    ~SoundFileRecorder();
    SoundFileRecorder(const SoundFileRecorder&) = delete;
    SoundFileRecorder& operator=(const SoundFileRecorder&) = delete;

    // Mixes and writes the sound up to `seconds` after Open; what the game commands later is
    // heard later.
    void MixUntil(double seconds);
    // Writes the sound up to `seconds`, closes the mixer and the file; false, with an error
    // line, when the file could not be written whole.
    bool Finish(double seconds);

    // The mixer thread's count and copy of each mixed buffer (called from that thread).
    void BufferMixed(const uint8_t* stream, int bytes);

private:
    SoundFileRecorder(int pipeRead, std::ofstream file, std::filesystem::path path, int bufferBytes,
                      int bytesPerSecond, int buffersAhead);
    bool TakeBuffer();
    void StopMixer();
    // The file will not be whole: the mixer stops and the rest of the run is silent.
    void Fail();

    int _pipeRead;
    std::ofstream _file;
    std::filesystem::path _path;
    int _bufferBytes;
    int _bytesPerSecond;
    // How many buffers the mixer has mixed beyond those taken when it waits on the full pipe.
    int _buffersAhead;
    int64_t _taken = 0;
    // The mixer is installed as the game's device.
    bool _open = true;
    bool _failed = false;
    std::mutex _mutex;
    std::condition_variable _mixedChanged;
    int64_t _mixed = 0;
    // Mixed buffers not yet taken from the pipe, oldest first.
    std::deque<std::vector<char>> _unwritten;
    bool _otherBufferSize = false;
};

}  // namespace Engine::Sdl
