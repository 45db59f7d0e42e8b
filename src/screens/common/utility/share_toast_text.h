#pragma once
// What the toast says after a share on the desktop.

#include <string>

#include "engine/platform/desktop_share.h"

namespace Kiln::Utility {

std::string ShareToastText(const Engine::Platform::ShareReport& report);

}  // namespace Kiln::Utility
