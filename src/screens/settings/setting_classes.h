#pragma once
// Registers the settings page, the channel-name dialog and the FAQ.

namespace Kiln::Controllers::Main {
void RegisterSettingClasses();
}  // namespace Kiln::Controllers::Main
