#include "engine/backends/sdl/x11_watch.h"

#include <SDL_syswm.h>
#include <fmt/format.h>
#include <unistd.h>

#include <utility>

#include "engine/log/log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace Engine::Sdl::X11Watch {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

::Window watched = 0;
bool destroyed = false;
std::function<void()> lastWordsOfTheGame;

void WindowGone(const char* how) {
    if (destroyed)
        return;
    destroyed = true;
    Log::Warning(
        fmt::format("The window was destroyed by another program ({}); the game closes "
                    "as if asked to.",
                    how));
}

// A request about a window that is gone fails; anything else is logged, and the game goes on.
int OnProtocolError(Display* display, XErrorEvent* error) {
    if (watched != 0 && error->resourceid == watched) {
        WindowGone("its requests fail");
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof(text));
    Log::Warning(fmt::format("X request {}.{} failed: {}", int(error->request_code),
                             int(error->minor_code), text));
    return 0;
}

[[noreturn]] void EndOnLostDisplay() {
    Log::Error(fmt::format("The connection to the display was lost; the game ends (status {}).",
                           DisplayLostStatus));
    if (lastWordsOfTheGame)
        std::exchange(lastWordsOfTheGame, nullptr)();
    // No exit handlers: they would take the game down around a frame that is still running.
    _exit(DisplayLostStatus);
}

int OnConnectionLost(Display*) {
    EndOnLostDisplay();
}

}  // namespace

void Watch(SDL_Window* window, std::function<void()> lastWords) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    destroyed = false;
    lastWordsOfTheGame = std::move(lastWords);
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnConnectionLost);
    // An idle game sends no request that could fail: it hears of the destruction as an event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Look(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched)
        WindowGone("destroyed");
}

bool WindowDestroyed() {
    return destroyed;
}

#else

void Watch(SDL_Window*, std::function<void()>) {}
void Look(const SDL_SysWMmsg&) {}
bool WindowDestroyed() {
    return false;
}

#endif

}  // namespace Engine::Sdl::X11Watch
