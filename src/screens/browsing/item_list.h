#pragma once
// The item collection that home opens: every owned item, four to a page; a tap on one opens
// its detail. With no item the page says so.

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "master/item_form.h"
#include "screens/browsing/item_content.h"
#include "screens/common/master/master_manager_component.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

class ItemList final : public Base {
public:
    static void Bind(Engine::ClassBuilder<ItemList>& c) {
        c.Base<Base>()
            .Inject("_master", &ItemList::_master)
            .Field("_pagesRoot", &ItemList::_pagesRoot)
            .Field("_pages", &ItemList::_pages)
            .Field("_empty", &ItemList::_empty)
            .Handler("OnClickBack", &ItemList::OnClickBack)
            .PrefabPath("Prefabs/Main/ItemListController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    // Sorted by id; ids without master data are left out, so the result can be shorter than the
    // saved list.
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> LoadData() const;
    void OnPressItemDetail(Kiln::Views::ItemContent& content);
    void OnClickBack();

    // Null when the scroll page is not set or is gone, so callers test it.
    Kiln::Utility::UI::ScrollPage* Pages() const { return _pages.Get(); }

private:
    Engine::Weak<Kiln::Master::MasterManagerComponent> _master;
    Engine::Weak<Engine::SceneObject> _pagesRoot;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Engine::Weak<Engine::SceneObject> _empty;
};

}  // namespace Kiln::Controllers::Main
