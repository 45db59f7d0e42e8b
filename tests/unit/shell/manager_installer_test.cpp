// The shared managers that exist before any screen asks for one, and the order they come in.

#include "services/twitter_share_manager.h"
#include "shell_fixture.h"
#include "sound/music_manager.h"
#include "sound/sound_fx_manager.h"

namespace Testing {
namespace {

TEST_F(ShellTest, TheContainerStartsTheMusicTheSoundsAndTheShareManagerInThatOrder) {
    std::vector<std::string> started;
    for (auto* object : Engine::World::Current().Scenes().SurvivingScene().RootObjects()) {
        if (object->GetComponent<Kiln::Sound::MusicManager>())
            started.push_back("MusicManager");
        else if (object->GetComponent<Kiln::Sound::SoundFxManager>())
            started.push_back("SoundFxManager");
        else if (object->GetComponent<Kiln::Services::TwitterShareManager>())
            started.push_back("TwitterShareManager");
        else
            started.push_back(object->Name());
    }
    EXPECT_EQ(started,
              (std::vector<std::string>{"MusicManager", "SoundFxManager", "TwitterShareManager"}));
}

}  // namespace
}  // namespace Testing
