#pragma once
// The item picker that the studio opens: every owned item, four to a page. A tap on one
// makes it the item of the next broadcast, saves and closes; its detail button opens its
// detail.

#include <memory>
#include <vector>

#include "engine/reflect/class_builder.h"
#include "master/item_form.h"
#include "screens/browsing/item_content.h"
#include "screens/browsing/list_pages.h"
#include "screens/browsing/owned_picker.h"

namespace Kiln::Controllers::Main {

class SelectItem final : public OwnedPicker<SelectItem, Kiln::Views::ItemListPage> {
public:
    static void Bind(Engine::ClassBuilder<SelectItem>& c) {
        BindPicker(c, "Prefabs/Main/SelectItemController");
    }

    void OnLoad(Completion completion) override;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> LoadData() const;
    void OnClickItem(Kiln::Views::ItemContent& content);
    void OnClickDetail(Kiln::Views::ItemContent& content);

private:
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> _itemForms;
};

}  // namespace Kiln::Controllers::Main
