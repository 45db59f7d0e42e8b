/* The least an SDL2 program does to be what the game is at rest: a window of the game's size
 * with the renderer the game would pick, shown once, then a loop that waits for events and
 * redraws once a second until the window is closed (or SIGTERM, which SDL turns into a quit).
 * It writes the same "first frame shown" line as the game's frame loop, so the benchmark times
 * both the same way. */

#include <SDL.h>
#include <stdio.h>

static void Draw(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 30, 20, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          450, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) fprintf(stderr, "renderer: %s\n", info.name);
    Draw(renderer);
    fprintf(stderr, "first frame shown\n");
    fflush(stderr);

    Uint64 nextDraw = SDL_GetTicks64() + 1000;
    int open = 1;
    while (open) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= nextDraw) {
            Draw(renderer);
            nextDraw += 1000;
            continue;
        }
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, (int)(nextDraw - now))) continue;
        do {
            if (event.type == SDL_QUIT) open = 0;
        } while (SDL_PollEvent(&event));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
