#include "home_fixture.h"

namespace HomeTesting {

HomeTest::HomeTest() : ScreenTest("tests/unit/home/layouts") {
    StandIn<Testing::StandInDialog<0>>(Screens::OpenDiaryDialog);
    StandIn<Testing::StandInDialog<1>>(Screens::TutorialDialog);
    StandIn<Testing::StandInDialog<2>>(Screens::AddCharacterEffect);
    StandIn<Testing::StandInDialog<3>>(Screens::FinishBroadcastDialog);
    StandIn<Testing::StandInPage<0>>(Screens::Studio);
    StandIn<Testing::StandInPage<1>>(Screens::Broadcast);
    StandIn<Testing::StandInPage<2>>(Screens::Archive);
}

}  // namespace HomeTesting
