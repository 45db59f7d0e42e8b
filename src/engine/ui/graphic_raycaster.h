#pragma once
// The pointer hit testing of a tree. A graphic is hit only while the nearest raycaster above it
// (if there is one) is enabled, so disabling the raycasters of a page freezes it while a dialog
// with a raycaster of its own, even one created under the page, stays usable.

#include "engine/core/component.h"

namespace Engine {

class GraphicRaycaster : public Component {};

}  // namespace Engine
