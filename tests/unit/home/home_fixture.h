#pragma once
// The home page and its dialogs on the screen harness, with stand-ins for the screens of other
// parts of the game that home leads to (layouts in tests/unit/home/layouts).

#include "support/screen_test.h"

namespace HomeTesting {

using Testing::ShortName;
namespace Screens = Kiln::Controllers::Main::Screens;

class HomeTest : public Testing::ScreenTest {
protected:
    HomeTest();
};

}  // namespace HomeTesting
