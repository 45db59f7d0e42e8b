/* The least an SDL_mixer program does to play the game's home music as the game does: the same
 * output format and buffer, the OGG decoded once into memory and looped on a mixer channel, then
 * nothing but waiting until SIGTERM. It writes "playing" once the music has started. */

#include <SDL.h>
#include <SDL_mixer.h>
#include <signal.h>
#include <stdio.h>

static volatile sig_atomic_t stopping = 0;

static void Stop(int signal_number) {
    (void)signal_number;
    stopping = 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: bench_bare_mixer FILE.ogg\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fprintf(stderr, "cannot open the audio output: %s\n", Mix_GetError());
        return 1;
    }
    Mix_AllocateChannels(32);
    Mix_Chunk* music = Mix_LoadWAV(argv[1]);
    if (!music || Mix_PlayChannel(-1, music, -1) < 0) {
        fprintf(stderr, "cannot play %s: %s\n", argv[1], Mix_GetError());
        return 1;
    }
    signal(SIGTERM, Stop);
    fprintf(stderr, "playing\n");
    fflush(stderr);
    while (!stopping)
        SDL_Delay(100);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return 0;
}
