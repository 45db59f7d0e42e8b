#pragma once
// The listener: the app-wide output volume (1 = full). The volume is kept as set, even below 0
// or above 1, so that code which lowers it step by step can see it pass 0; the device hears it
// clamped to 0..1. The component marks the object that listens; the volume is the same for all.

#include "engine/core/component.h"

namespace Engine {

class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace Engine
