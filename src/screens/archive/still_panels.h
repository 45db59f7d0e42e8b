#pragma once
// The archive's cells: a chapter's still with its title, and a digest with its character's and
// item's icons and its title. A digest still locked (listed once the game is cleared) shows grey
// icons, the placeholder item, "???" and takes no taps.

#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "master/digest_form.h"
#include "master/main_form.h"
#include "screens/common/views/list_cell.h"

namespace Kiln::Views {

// A panel's tap is its list's click event; the detail event is not used.
class MainStillPanel final : public ListCell<MainStillPanel, Kiln::Entities::Forms::MainForm> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Archive/MainStillPanel";

    static void Bind(Engine::ClassBuilder<MainStillPanel>& c) {
        c.Field("_title", &MainStillPanel::_title)
            .Field("_image", &MainStillPanel::_image)
            .Handler("OnPress", &MainStillPanel::OnPress);
    }

    Engine::Task<> Set(std::shared_ptr<const Record> form, Event detailEvent, Event pressEvent);

private:
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Image> _image;
};

class DigestStillPanel final
    : public ListCell<DigestStillPanel, Kiln::Entities::Forms::DigestForm> {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Archive/DigestStillPanel";
    static constexpr std::string_view LockedTitle = "???";
    // The placeholder item of a locked digest.
    static constexpr int LockedItem = 0;

    static void Bind(Engine::ClassBuilder<DigestStillPanel>& c) {
        c.Field("_characterIcon", &DigestStillPanel::_characterIcon)
            .Field("_itemIcon", &DigestStillPanel::_itemIcon)
            .Field("_title", &DigestStillPanel::_title)
            .Field("_button", &DigestStillPanel::_button)
            .Handler("OnPress", &DigestStillPanel::OnPress);
    }

    Engine::Task<> Set(std::shared_ptr<const Record> form, Event detailEvent, Event pressEvent);

private:
    Engine::Weak<Engine::Image> _characterIcon;
    Engine::Weak<Engine::Image> _itemIcon;
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Button> _button;
};

}  // namespace Kiln::Views
