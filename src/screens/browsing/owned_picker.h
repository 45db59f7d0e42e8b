#pragma once
// What the studio's two pickers share: every owned record of one kind on the pages of `Page`, a
// tap on a cell stores it for the next broadcast, saves and closes, the back button closes; with
// nothing owned the page says so.
// `Derived` names its layout in Bind, says which ids it owns in LoadData and opens its own detail
// in OnClickDetail.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/base.h"
#include "screens/browsing/owned_records.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/views/build_pages.h"
#include "state/game_data.h"
#include "widgets/scroll_page.h"

namespace Kiln::Controllers::Main {

template <class Derived, class PageClass>
class OwnedPicker : public Base {
public:
    using Page = PageClass;
    using Cell = typename Page::Cell;
    using Records = std::vector<std::shared_ptr<const typename Page::Record>>;

    void OnWillAppear() override {
        if (auto* pages = _pages.Get())
            pages->Resize();
        Base::OnWillAppear();
    }

    void OnClickBack() { Dismiss(); }

    Kiln::Utility::UI::ScrollPage* Pages() const { return _pages.Get(); }

protected:
    using MasterWeak = Engine::Weak<Kiln::Master::MasterManagerComponent>;
    using PagesWeak = Engine::Weak<Kiln::Utility::UI::ScrollPage>;
    using RootWeak = Engine::Weak<Engine::SceneObject>;

    static void BindPicker(Engine::ClassBuilder<Derived>& c, std::string prefabPath) {
        c.template Base<Base>()
            .template Inject<Kiln::Master::MasterManagerComponent>("_masterManager",
                                                                   &OwnedPicker::_masterManager)
            .template Field<PagesWeak>("_pages", &OwnedPicker::_pages)
            .template Field<RootWeak>("_pagesRoot", &OwnedPicker::_pagesRoot)
            .template Field<RootWeak>("_empty", &OwnedPicker::_empty)
            .Handler("OnClickBack", &OwnedPicker::OnClickBack)
            .PrefabPath(std::move(prefabPath));
    }

    // Builds the pages of `records`: the detail button calls the picker's OnClickDetail, a tap
    // on a cell `choose`; reports success once every cell has its picture.
    void LoadPages(const Records& records, void (Derived::*choose)(Cell&), Completion completion) {
        Derived& self = static_cast<Derived&>(*this);
        StartRoutine(
            BuildPages<Page>(records, PressEvent(self, &Derived::OnClickDetail),
                             PressEvent(self, choose), _pagesRoot, _empty, std::move(completion)),
            Engine::WhileDisabled::Run);
    }

    Records LoadOwned(const std::vector<int>& ids) const {
        return OwnedRecords<typename Page::Record>(_masterManager.Get(), ids);
    }

    // Keeps the change `store` makes to the next broadcast, saves and closes.
    template <class Store>
    void ChooseAndClose(Store store) {
        auto& game = Kiln::SaveData::GameData::Instance();
        store(game.BroadcastParameter());
        game.Save();
        Dismiss();
    }

private:
    MasterWeak _masterManager;
    PagesWeak _pages;
    RootWeak _pagesRoot;
    RootWeak _empty;
};

}  // namespace Kiln::Controllers::Main
