#pragma once
// The studio: shows the pair chosen for the next broadcast (the pickers store it), opens the
// pickers, and once both are chosen starts the broadcast after its start animation, replacing
// itself with the broadcast screen.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "game/broadcast_rules.h"
#include "master/character_form.h"
#include "master/item_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class Studio final : public Base {
public:
    // The state the start sequence waits for: it must play once and hold.
    static constexpr const char* StartAnimationState = "Base Layer.StartBroadcastAnimation";

    static void Bind(Engine::ClassBuilder<Studio>& c);

    Engine::Task<bool> Load() override;
    void OnWillAppear() override;
    // The back key reaches the studio through here; refused while the broadcast starts.
    void Dismiss() override;

    void OnClickCharacter();
    void OnClickItem();
    void OnClickStart();
    void OnClickHome();
    void OnClickShop();

private:
    Engine::Task<> Start();

    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _pushManager;
    Engine::Weak<Engine::Image> _characterDefaultImage;
    Engine::Weak<Engine::Image> _characterImage;
    Engine::Weak<Engine::Text> _characterName;
    Engine::Weak<Engine::Image> _itemDefaultImage;
    Engine::Weak<Engine::Image> _itemImage;
    Engine::Weak<Engine::Text> _itemName;
    Engine::Weak<Engine::SceneObject> _defaultButton;
    Engine::Weak<Engine::SceneObject> _startButton;
    Engine::Weak<Engine::Animator> _startBroadcastEffect;
    int _defaultWaitTime = Game::BroadcastRules::DefaultWaitTime;

    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> _characterForm;
    std::shared_ptr<const Kiln::Entities::Forms::ItemForm> _itemForm;
    std::shared_ptr<const Engine::Sprite> _characterSprite;
    std::shared_ptr<const Engine::Sprite> _itemSprite;
    bool _starting = false;
};

}  // namespace Kiln::Controllers::Main
