/*
 * Brings the sound players up for one test and takes them down again. The world, preferences, game
 * data, audio output, listener volume and mounted assets are shared by the whole process, so the
 * constructor puts them in a known state and the destructor does not leave this test's state to
 * the next. A test writes its clips, calls StartPlayers, without which `music` and `fx` stay null,
 * and then reads the journal that the device fills.
 */
#include "sound_fixture.h"

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/layout/layout_reader.h"
#include "engine/prefs/preference_store.h"
#include "screens/game_classes.h"
#include "state/game_data.h"
#include "unit/audio/ogg_fixture.h"

namespace Testing {

void RecordingDevice::Start(Engine::VoiceId, const Engine::AudioClip& clip, bool loop,
                            double offset) {
    // The offset is rounded to whole hundredths of a second so that entries compare as exact text:
    // 0.25 s gives int(25.5), hence " at 25cs". An offset of zero adds nothing.
    _journal.push_back("start " + clip.Name() + (loop ? " loop" : " once") +
                       (offset > 0 ? " at " + std::to_string(int(offset * 100 + 0.5)) + "cs" : ""));
}

SoundTest::SoundTest() {
    Engine::World::Current().Reset();
    Engine::Preferences::Install(Engine::PreferenceStore::OpenInMemory());
    Kiln::SaveData::GameData::DropInstance();
    Kiln::Controllers::Main::RegisterGameClasses();
    // Ownership of the device goes to the output, while the journal stays in the fixture, where
    // tests read and clear it.
    Engine::AudioOutput::Install(std::make_unique<RecordingDevice>(device));
    Engine::AudioListener::SetVolume(1);
    Engine::Resources::UnmountAll();
    Engine::Resources::MountFolder(assets.Path());
}

SoundTest::~SoundTest() {
    Engine::Container::App().Clear();
    Engine::World::Current().Reset();
    // Must happen in this body: the members are destroyed after it, and the recording device
    // refers to one of them.
    Engine::AudioOutput::Install(nullptr);
    Engine::Resources::UnmountAll();
    Kiln::SaveData::GameData::DropInstance();
    Engine::AudioListener::SetVolume(1);
}

void SoundTest::AddClip(const std::string& path, double seconds) {
    // The path may name a folder, as "SoundFx/tap" does, so the folder is made before the file is
    // opened.
    const auto file = assets.Path() / (path + ".ogg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << OggVorbis(seconds);
}

void SoundTest::StartPlayers() {
    auto& container = Engine::Container::App();
    container.Bind<Kiln::Sound::MusicManager>(Engine::Creation::AtStart);
    container.Bind<Kiln::Sound::SoundFxManager>(Engine::Creation::AtStart);
    container.Start();
    // The pointers are borrowed from the container, and the destructor's Clear ends their use.
    music = container.Get<Kiln::Sound::MusicManager>();
    fx = container.Get<Kiln::Sound::SoundFxManager>();
}

void SoundTest::SetMusic(bool on) {
    Kiln::SaveData::GameData::Instance().Setting().CanMusic(on);
}

void SoundTest::SetSoundFx(bool on) {
    Kiln::SaveData::GameData::Instance().Setting().CanSoundFX(on);
}

Engine::SceneObject& SoundTest::Instantiate(const std::string& components) {
    const std::string text =
        R"({"kind": "layout", "root": {"name": "Node", "components": )" + components + "}}";
    const auto layout = Engine::LayoutReader::Read(text, "test layout", Engine::LayoutKind::Layout);
    EXPECT_TRUE(layout) << text;
    return Engine::Container::App().Instantiate(*layout);
}

}  // namespace Testing
