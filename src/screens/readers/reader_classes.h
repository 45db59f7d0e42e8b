#pragma once
// Registers the story, diary, tutorial and help readers and their dialogs.

namespace Kiln::Controllers::Main {
void RegisterReaderClasses();
}  // namespace Kiln::Controllers::Main
