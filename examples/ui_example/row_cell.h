#pragma once
// One row of a paged list: a title, a line of detail and a long-touch button over both. The
// list hands each row its UIEvent; a tap calls onPress, a held press onLongPress.

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "widgets/ui_event.h"

namespace UIExample {

class RowCell final : public Engine::Component {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/UIExample/RowCell";
    using Event = std::shared_ptr<const Kiln::Utility::UI::UIEvent<RowCell>>;

    static void Bind(Engine::ClassBuilder<RowCell>& c) {
        c.Field("_title", &RowCell::_title)
            .Field("_detail", &RowCell::_detail)
            .Handler("OnPress", &RowCell::OnPress)
            .Handler("OnLongPress", &RowCell::OnLongPress);
    }

    // A new row under `parent`; none when its layout cannot be read.
    static Engine::Task<Engine::Weak<RowCell>> Create(Engine::Weak<Engine::SceneObject> parent,
                                                      size_t index, std::string title,
                                                      std::string detail, Event event);

    size_t Index() const { return _index; }
    void OnPress();
    void OnLongPress();

private:
    Engine::Weak<Engine::Text> _title;
    Engine::Weak<Engine::Text> _detail;
    size_t _index = 0;
    Event _event;
};

}  // namespace UIExample
