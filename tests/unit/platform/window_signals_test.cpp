// A closed terminal hangs up the game: the window must close as it does for SIGTERM (a quit
// event, so the placement is kept), not die on the spot.

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/backends/sdl/sdl_window.h"

namespace {

// In a child, which a signal left to its default would kill: 0 when `signal` became a quit event.
int ExitOfSignalledWindow(int signal) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (Engine::Sdl::SdlWindow::StartVideo() != Engine::Sdl::VideoStart::Started)
            ::_exit(3);
        ::raise(signal);
        SDL_PumpEvents();
        SDL_Event event;
        const bool quit = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1;
        ::_exit(quit ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(WindowSignals, HangUpAndTerminateBothAskTheGameToQuit) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(ExitOfSignalledWindow(signal), 0) << strsignal(signal);
}
