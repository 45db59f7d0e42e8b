#pragma once
// The title page: hides the header, preloads all master data behind the title picture, then
// opens the home page on the first tap, forgetting the history. The back key does nothing.

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/screen_ids.h"
#include "screens/shell/header.h"
#include "sound/sound_fx_attacher.h"

namespace Kiln::Controllers::Main {

class Title final : public Base {
public:
    struct ParameterKey {};

    Engine::Task<bool> Load() override;
    void OnDidDisappear() override;
    void Dismiss() override {}

    bool IsLoaded() const { return _loaded; }

    static void Bind(Engine::ClassBuilder<Title>& c) {
        c.Base<Base>()
            .Inject("_resourceManager", &Title::_resourceManager)
            .Inject("_masterManager", &Title::_masterManager)
            .Field("_fxAttacher", &Title::_fxAttacher)
            .PrefabPath("Prefabs/Main/TitleController");
    }

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Decodes home's pictures one a frame while the title waits for its tap, so that home
    // opens without decoding them all in one frame.
    Engine::Task<> DecodeHomePictures();

    Engine::Weak<Kiln::Views::Header> _header;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    // The tap sound.
    Engine::Weak<Kiln::Sound::SoundFxAttacher> _fxAttacher;
    bool _loaded = false;
    std::shared_ptr<Screens::PictureSet> _homePictures = std::make_shared<Screens::PictureSet>();
};

}  // namespace Kiln::Controllers::Main
