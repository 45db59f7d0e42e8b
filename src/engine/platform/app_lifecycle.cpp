/*
 * Holds the single pause signal, created on first use.
 */
#include "engine/platform/app_lifecycle.h"

namespace Engine::Platform::AppLifecycle {

Signal<bool>& PauseChanged() {
    static Signal<bool> signal;
    return signal;
}

}  // namespace Engine::Platform::AppLifecycle
