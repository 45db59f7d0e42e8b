/* The least an SDL2 program does to be what the game is at rest: a window of the game's size
 * with the renderer the game would pick, shown once, then a loop until the window is closed (or
 * SIGTERM, which SDL turns into a quit). The loop is the floor being measured:
 *   --redraw  (default) waits for events and clears and presents once a second
 *   --wait    blocks in SDL_WaitEvent and draws nothing more
 *   --tick    wakes once a second and does nothing else
 *   --fps60   clears and presents 60 times a second
 *   --area W H FPS   fills a W x H rectangle in another colour each time and presents, FPS times
 *             a second: the floor of a screen where that much moves at that rate
 * It writes the same "first frame shown" line as the game's frame loop, so the benchmark times
 * both the same way. */

#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum Mode { Redraw, Wait, Tick, Fps60, Area };

static int areaW = 0, areaH = 0, areaFps = 1;

static void DrawArea(SDL_Renderer* renderer, Uint64 count) {
    const SDL_Rect rect = {20, 20, areaW, areaH};
    SDL_SetRenderDrawColor(renderer, (Uint8)(count * 40), 120, 200, 255);
    SDL_RenderFillRect(renderer, &rect);
    SDL_RenderPresent(renderer);
}

static void Draw(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 30, 20, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

static int ParseMode(int argc, char** argv, enum Mode* mode) {
    static const char* const names[] = {"--redraw", "--wait", "--tick", "--fps60", "--area"};
    *mode = Redraw;
    if (argc < 2)
        return 1;
    for (int i = 0; i < 5; ++i) {
        if (strcmp(argv[1], names[i]) == 0) {
            *mode = (enum Mode)i;
            if (*mode != Area)
                return 1;
            if (argc == 5) {
                areaW = atoi(argv[2]);
                areaH = atoi(argv[3]);
                areaFps = atoi(argv[4]);
            }
            if (areaW > 0 && areaH > 0 && areaFps > 0)
                return 1;
        }
    }
    fprintf(stderr, "usage: %s [--redraw | --wait | --tick | --fps60 | --area W H FPS]\n", argv[0]);
    return 0;
}

/* Events until none is left; 0 once the window was asked to close. */
static int Drain(SDL_Event* event) {
    int open = 1;
    do {
        if (event->type == SDL_QUIT)
            open = 0;
    } while (SDL_PollEvent(event));
    return open;
}

int main(int argc, char** argv) {
    enum Mode mode;
    if (!ParseMode(argc, argv, &mode))
        return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        fprintf(stderr, "renderer: %s\n", info.name);
    Draw(renderer);
    fprintf(stderr, "first frame shown\n");
    fflush(stderr);

    const Uint64 period = mode == Fps60 ? 16 : mode == Area ? (Uint64)(1000 / areaFps) : 1000;
    Uint64 drawn = 0;
    Uint64 next = SDL_GetTicks64() + period;
    int open = 1;
    while (open) {
        SDL_Event event;
        if (mode == Wait) {
            if (SDL_WaitEvent(&event))
                open = Drain(&event);
            continue;
        }
        const Uint64 now = SDL_GetTicks64();
        if (now >= next) {
            if (mode == Area)
                DrawArea(renderer, ++drawn);
            else if (mode != Tick)
                Draw(renderer);
            next += period;
            continue;
        }
        if (SDL_WaitEventTimeout(&event, (int)(next - now)))
            open = Drain(&event);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
