#pragma once
// Clips everything below it to its own rectangle (a scroll view's viewport), for drawing and for
// hit testing alike.

#include "engine/core/component.h"

namespace Engine {

class RectMask : public Component {};

}  // namespace Engine
