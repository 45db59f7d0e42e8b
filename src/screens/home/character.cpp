#include "screens/home/character.h"

#include <algorithm>

#include "state/game_data.h"

namespace Kiln::Views::Home {

void Character::OnCreated() { SetTicks(Engine::Ticks::Update); }

void Character::Update() {
    auto* wrapper = _wrapper.Get();
    if (!wrapper) return;
    auto& game = Kiln::SaveData::GameData::Instance();
    const auto& owned = game.PlayerParameter().Characters();
    const auto& broadcast = game.BroadcastParameter();
    const bool onAir = broadcast.IsWaiting() && broadcast.Character() == _id;
    const bool shown = std::find(owned.begin(), owned.end(), _id) != owned.end() && !onAir;
    if (wrapper->ActiveSelf() != shown) wrapper->SetActive(shown);
}

}  // namespace Kiln::Views::Home
