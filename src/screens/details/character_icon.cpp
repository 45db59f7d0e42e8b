/*
 * Builds character icons from a prefab and loads their pictures asynchronously. Create
 * instantiates the layout, waits for Set to load the picture, then attaches the tap callback. The
 * icon may be destroyed during either wait, so both methods hold it weakly and check it
 * afterwards.
 */
#include "screens/details/character_icon.h"

#include "engine/di/container.h"
#include "engine/layout/layout_resource.h"
#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"

namespace Kiln::Views {

Engine::Task<Engine::Weak<CharacterIcon>> CharacterIcon::Create(
    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> form, Engine::SceneObject& parent,
    OnPressAction onPress) {
    const auto layout = Engine::Resources::Load<Engine::Layout>(PrefabPath);
    if (!layout)
        co_return nullptr;
    Engine::InstantiateOptions options;
    options.parent = &parent;
    Engine::SceneObject& object = Engine::Container::App().Instantiate(*layout, options);
    Engine::Weak<CharacterIcon> icon = object.GetComponent<CharacterIcon>();
    if (!icon)
        co_return nullptr;
    co_await icon->Set(std::move(form));
    // Attached only once Set has finished: until then OnPress finds no callback and a tap does
    // nothing.
    if (icon)
        icon->_onPress = std::move(onPress);
    co_return icon;
}

Engine::Task<> CharacterIcon::Set(
    std::shared_ptr<const Kiln::Entities::Forms::CharacterForm> form) {
    _form = std::move(form);
    if (!_form)
        co_return;
    Engine::Weak<CharacterIcon> self = this;
    const auto sprite = co_await Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::IconHelper::CharacterPath(_form->id));
    // After the wait `this` may be gone, so _icon must not be touched before this check.
    if (!self)
        co_return;
    _icon->sprite = sprite;
}

void CharacterIcon::SetFrameActive(bool active) {
    _frame->SetActive(active);
}

void CharacterIcon::OnPress() {
    if (_onPress)
        _onPress(*this);
}

}  // namespace Kiln::Views
