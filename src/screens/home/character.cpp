/*
 * Polls the saved state each frame and switches one character's figure on or off to match, loading
 * its picture the first time it is shown.
 */
#include "screens/home/character.h"

#include <algorithm>

#include "engine/render/pictures.h"
#include "engine/ui/image.h"
#include "screens/common/utility/picture_paths.h"
#include "state/game_data.h"

namespace Kiln::Views::Home {

void Character::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void Character::Update() {
    auto* wrapper = _wrapper.Get();
    if (!wrapper)
        return;
    auto& game = Kiln::SaveData::GameData::Instance();
    const auto& owned = game.PlayerParameter().Characters();
    const auto& broadcast = game.BroadcastParameter();
    // Away only while a broadcast is waiting and names this character; with none waiting, the
    // character stored in it is ignored.
    const bool onAir = broadcast.IsWaiting() && broadcast.Character() == _id;
    const bool shown = std::find(owned.begin(), owned.end(), _id) != owned.end() && !onAir;
    if (shown && !_pictureLoaded) {
        // Set before the load, so that a missing image or picture is not tried again every frame.
        _pictureLoaded = true;
        if (auto* figure = wrapper->GetComponent<Engine::Image>()) {
            figure->sprite =
                Engine::Pictures::Load(Kiln::Utility::ImageHelper::CharacterDetailPath(_id));
        }
    }
    if (wrapper->ActiveSelf() != shown)
        wrapper->SetActive(shown);
}

}  // namespace Kiln::Views::Home
