#pragma once
// Every process-wide state a test may leave behind, back to a fresh start: the world and its
// scenes, the event system, input, mounted resources, the preference store (a new one in
// memory), the game's document, the app's container, the renderer, the ad service, the share
// service and the notification plugin. Each fixture calls this once as it starts and once as it
// ends.

namespace Testing {
void ResetGlobals();
}  // namespace Testing
