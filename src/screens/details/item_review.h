#pragma once
// The review block of the item detail: what someone said of the item, and who.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "master/item_form.h"

namespace Kiln::Views {

class ItemReview final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<ItemReview>& c) {
        c.Field("_text", &ItemReview::_text).Field("_name", &ItemReview::_name);
    }

    void Set(const Kiln::Entities::Forms::ItemForm& itemForm);

private:
    Engine::Weak<Engine::Text> _text;
    Engine::Weak<Engine::Text> _name;
};

}  // namespace Kiln::Views
