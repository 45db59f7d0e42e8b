#pragma once
// The result screen, where a broadcast is collected: while it loads it finds the digest the pair
// unlocks; as it appears it applies the whole result once (reward, level-ups, unlocks, the end
// of the broadcast, one save) and fills its labels; once its entry animation has played its
// buttons work and a new chapter is announced. OK leads to the newest chapter's story or home.

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "game/broadcast_reward.h"
#include "master/database.h"
#include "master/main_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"
#include "screens/common/services/push_notification_manager_component.h"

namespace Kiln::Controllers::Main {

class BroadcastResult final : public Base {
public:
    static constexpr const char* ResultAnimationState = "Base Layer.ResultAnimation";

    static void Bind(Engine::ClassBuilder<BroadcastResult>& c);

    // The chapter OK leads to: the highest level, the first of them in list order; none for an
    // empty list.
    static std::shared_ptr<const Entities::Forms::MainForm> NewestChapter(
        const std::vector<std::shared_ptr<const Entities::Forms::MainForm>>& chapters);

    Engine::Task<bool> Load() override;
    void OnWillAppear() override;
    void OnDidAppear() override;
    void OnDidDisappear() override;
    void OnEscapeKey() override {}

    void OnClickOK();
    void OnClickDigest();

private:
    Engine::Task<> WaitForEntry();

    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Services::PushNotificationManagerComponent> _pushManager;
    Engine::Weak<Engine::Image> _character;
    Engine::Weak<Engine::Text> _characterName;
    Engine::Weak<Engine::Image> _item;
    Engine::Weak<Engine::Text> _itemName;
    Engine::Weak<Engine::Text> _experiencePoint;
    Engine::Weak<Engine::Text> _coin;
    Engine::Weak<Engine::SceneObject> _digest;
    Engine::Weak<Engine::SceneObject> _bonus;
    Engine::Weak<Engine::SceneObject> _digestNotification;
    Engine::Weak<Engine::Animator> _resultAnimation;
    Engine::Weak<Engine::Button> _okButton;
    Engine::Weak<Engine::Button> _digestButton;
    Engine::Weak<Engine::Text> _resultText;

    std::shared_ptr<const Engine::Sprite> _characterIcon;
    std::shared_ptr<const Engine::Sprite> _itemIcon;
    std::optional<Databases::Database> _database;
    std::optional<Game::BroadcastReward> _reward;
    bool _leaving = false;
};

}  // namespace Kiln::Controllers::Main
