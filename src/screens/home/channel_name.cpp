#include "screens/home/channel_name.h"

#include "state/game_data.h"

namespace Kiln::Views {

void ChannelName::OnCreated() {
    SetTicks(Engine::Ticks::Update);
}

void ChannelName::Update() {
    auto* text = _text.Get();
    if (!text)
        return;
    const std::string& name = Kiln::SaveData::GameData::Instance().PlayerParameter().Name();
    // What the player typed shows as typed, never as markup.
    text->richText = false;
    if (text->text != name)
        text->text = name;
}

}  // namespace Kiln::Views
