/*
 * Counts voice ids up from 1, which leaves 0 free to mean no voice.
 */
#include "engine/audio/audio_output.h"

namespace Engine::AudioOutput {

VoiceId NewVoice() {
    static VoiceId next = 1;
    return next++;
}

}  // namespace Engine::AudioOutput
