/*
 * Queues screenshot requests for the current app until TakePending hands them over.
 */
#include "engine/ui/screen_capture.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log/log.h"
#include "engine/render/graphics.h"

namespace Engine::ScreenCapture {

namespace {
std::vector<Request>& Pending() {
    return CurrentQueue().pending;
}
}  // namespace

void Capture(std::filesystem::path file, std::function<void(bool)> done) {
    // Refused before queueing, as there would be no renderer to take the request.
    if (!Graphics::Current()) {
        Log::Error(fmt::format("cannot capture {}: nothing is drawn in this run", file.string()));
        if (done)
            done(false);
        return;
    }
    Pending().push_back({std::move(file), std::move(done)});
}

std::vector<Request> TakePending() {
    // Leaves the queue empty, so a request made while these are handled waits for the next call.
    return std::exchange(Pending(), {});
}

bool HasPending() {
    return !Pending().empty();
}

}  // namespace Engine::ScreenCapture
