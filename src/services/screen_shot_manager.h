#pragma once
// A marker component of the shell's scene, kept for layouts that name it; it does nothing.

#include "engine/core/component.h"

namespace Kiln::Services {

class ScreenShotManager final : public Engine::Component {};

}  // namespace Kiln::Services
