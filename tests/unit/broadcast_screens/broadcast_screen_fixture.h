#pragma once
// The broadcast loop's screens on the screen harness, with the records the result needs
// preloaded too and the recording ad service.

#include "support/screen_test.h"

namespace BroadcastTesting {

namespace Screens = Kiln::Controllers::Main::Screens;

class BroadcastScreenTest : public Testing::ScreenTest {
protected:
    BroadcastScreenTest();

    // A running broadcast of character 1 with item 1 that started now and ends in `seconds`,
    // after the tutorial, saved.
    void StartBroadcast(double seconds);
};

}  // namespace BroadcastTesting
