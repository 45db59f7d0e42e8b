#pragma once
// Screenshots as PNG files: a request is taken by the canvas renderer at the next frame it
// draws (it draws one for it even when nothing changed), before that frame is shown.

#include <filesystem>
#include <functional>
#include <vector>

namespace Engine::ScreenCapture {

struct Request {
    std::filesystem::path file;
    std::function<void(bool written)> done;
};

// `done` runs on the main thread once the file is written (true) or could not be (false, with
// an error line); with no renderer at all it runs at once with false.
void Capture(std::filesystem::path file, std::function<void(bool written)> done = {});
// The requests not yet taken; the canvas renderer takes them all.
std::vector<Request> TakePending();
bool HasPending();

// The requests of one app; its context holds them.
struct Queue {
    std::vector<Request> pending;
};
Queue& CurrentQueue();

}  // namespace Engine::ScreenCapture
