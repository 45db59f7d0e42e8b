#pragma once
// Where changes to what is drawn are noted: each change marks the canvas that draws the changed
// object (and, for a change of placement or presence, the canvas that holds the object), and
// counts in two world-wide revisions that tell whether anything was drawn or made interactable
// differently at all.

#include <cstdint>

namespace Engine::DrawMarks {

// Connects the scene objects' change notes to their canvases; safe to call again.
void Install();
// Changes with every mark.
uint64_t Revision();
// Changes with every mark that may change which controls can be used (canvas groups, activity,
// parents).
uint64_t InteractionRevision();

}  // namespace Engine::DrawMarks
