// The settings page tells the player when a notification cannot come while the game is closed,
// as in a browser tab, and only then.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/notification_plugin.h"
#include "support/screen_test.h"

namespace {

namespace Screens = Kiln::Controllers::Main::Screens;

class SettingTest : public Testing::ScreenTest {};

TEST_F(SettingTest, TheClosedGameNoteShowsOnlyWhereNotificationsNeedTheGameOpen) {
    constexpr const char* note = "※タブを閉じているあいだは通知が届きません";
    for (const bool showsWhileClosed : {true, false}) {
        NewGame();
        auto plugin = std::make_shared<Engine::Platform::RecordingNotificationPlugin>();
        plugin->showsWhileClosed = showsWhileClosed;
        Engine::Platform::Notifications::Install(plugin);
        ASSERT_TRUE(Present(Screens::Setting));
        Settle();
        EXPECT_EQ(Shows(note), !showsWhileClosed) << showsWhileClosed;
        EXPECT_TRUE(HasButton("OnSwitchNotification")) << "the switch stays either way";
    }
}

}  // namespace
