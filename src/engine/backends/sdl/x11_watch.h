#pragma once
// What another program can do to the game's X11 window: destroy it (xdotool windowclose) or cut
// the game off its display (xkill, a server that goes away). Xlib's own handlers end the process
// with exit(1) for either, which runs the exit handlers in the middle of a frame. With these
// handlers a destroyed window is a close, and a lost display ends the game at once, after its
// last words, with DisplayLostStatus: nothing can be drawn or taken down on a dead connection.

#include <SDL.h>

#include <functional>

namespace Engine::Sdl::X11Watch {

constexpr int DisplayLostStatus = 3;

// Watches `window` when SDL runs on X11 (nothing otherwise). `lastWords` runs once the display
// is lost, before the process ends.
void Watch(SDL_Window* window, std::function<void()> lastWords);
// An event of SDL's window-system kind, looked at for the window's destruction.
void Look(const SDL_SysWMmsg& message);
// True once the watched window was destroyed by another program.
bool WindowDestroyed();

}  // namespace Engine::Sdl::X11Watch
