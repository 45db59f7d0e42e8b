#pragma once

namespace Kiln::Controllers::Main {

// The broadcast loop's screens, dialogs and views, for layouts to name.
void RegisterBroadcastClasses();

}  // namespace Kiln::Controllers::Main
