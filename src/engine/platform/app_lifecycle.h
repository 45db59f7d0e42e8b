#pragma once
// The app going to the background and coming back (a minimised or hidden window on a desktop).
// The window emits it; screens that must react connect to it.

#include "engine/core/signal.h"

namespace Engine::Platform::AppLifecycle {

// Emitted with true when the app goes to the background, false when it comes back.
Signal<bool>& PauseChanged();

}  // namespace Engine::Platform::AppLifecycle
