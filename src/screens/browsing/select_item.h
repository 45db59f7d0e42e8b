#pragma once
// The item picker that the studio opens: every owned item, four to a page. A tap on one
// makes it the item of the next broadcast, saves and closes; its detail button opens its
// detail.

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

class SelectItem final : public Base {
public:
    static void Bind(Engine::ClassBuilder<SelectItem>& c) {
        c.Base<Base>()
            .Inject("_masterManager", &SelectItem::_masterManager)
            .Field("_pages", &SelectItem::_pages)
            .Field("_pagesRoot", &SelectItem::_pagesRoot)
            .Handler("OnClickBack", &SelectItem::OnClickBack)
            .PrefabPath("Prefabs/Main/SelectItemController");
    }

    void OnLoad(Completion completion) override;
    void OnWillAppear() override;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> LoadData() const;
    void OnClickItem(Kiln::Views::ItemContent& content);
    void OnClickDetail(Kiln::Views::ItemContent& content);
    void OnClickBack();

    Kiln::Utility::UI::ScrollPage* Pages() const { return _pages.Get(); }

private:
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Kiln::Utility::UI::ScrollPage> _pages;
    Engine::Weak<Engine::SceneObject> _pagesRoot;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::ItemForm>> _itemForms;
};

}  // namespace Kiln::Controllers::Main
