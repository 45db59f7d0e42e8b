/*
 * Fills a picker cell in two stages: the name at once, then the icon and the two press events
 * after the picture has loaded.
 */
#include "screens/browsing/character_content.h"

#include "screens/common/utility/picture_loader.h"
#include "screens/common/utility/picture_paths.h"

namespace Kiln::Views {

Engine::Task<> CharacterContent::Set(std::shared_ptr<const Record> charactorForm, Event detailEvent,
                                     Event clickEvent) {
    // Stored before LoadIcon runs, which takes the id from it.
    _form = std::move(charactorForm);
    _name->text = _form ? _form->Name.value_or("") : "";
    // The cell may be destroyed while the picture loads, so this is tested before its members are
    // touched again.
    Engine::Weak<CharacterContent> self = this;
    auto load = LoadIcon();
    const auto sprite = co_await load;
    if (!self)
        co_return;
    _icon->sprite = sprite;
    _detailEvent = std::move(detailEvent);
    _clickEvent = std::move(clickEvent);
}

Engine::Task<std::shared_ptr<const Engine::Sprite>> CharacterContent::LoadIcon() {
    if (!_form)
        co_return nullptr;
    auto load = Kiln::Utility::PictureLoader::LoadAsync(
        Kiln::Utility::ImageHelper::CharacterDetailPath(_form->id));
    auto sprite = co_await load;
    co_return sprite;
}

}  // namespace Kiln::Views
