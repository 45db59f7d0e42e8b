/* The least an SDL_mixer program does to play the game's home music as the game does: the same
 * output format and buffer, the OGG decoded once into memory and looped on a mixer channel (or,
 * with --stream, looped on the music stream, decoded as it plays), then nothing but waiting until
 * SIGTERM. It writes "playing" once the music has started. */

#include <SDL.h>
#include <SDL_mixer.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>

static volatile sig_atomic_t stopping = 0;

static void Stop(int signal_number) {
    (void)signal_number;
    stopping = 1;
}

int main(int argc, char** argv) {
    const int stream = argc == 3 && strcmp(argv[1], "--stream") == 0;
    if (argc != 2 + stream) {
        fprintf(stderr, "usage: bench_bare_mixer [--stream] FILE.ogg\n");
        return 2;
    }
    const char* file = argv[argc - 1];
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
    Mix_Chunk* music = stream ? NULL : Mix_LoadWAV(file);
    Mix_Music* streamed = stream ? Mix_LoadMUS(file) : NULL;
    if (stream ? !streamed || Mix_PlayMusic(streamed, -1) < 0
               : !music || Mix_PlayChannel(-1, music, -1) < 0) {
        fprintf(stderr, "cannot play %s: %s\n", file, Mix_GetError());
        return 1;
    }
    signal(SIGTERM, Stop);
    fprintf(stderr, "playing\n");
    fflush(stderr);
    while (!stopping)
        SDL_Delay(100);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music)
        Mix_FreeChunk(music);
    if (streamed)
        Mix_FreeMusic(streamed);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return 0;
}
