#pragma once
// The example's root controller: a tab strip over one replacing navigator. Switching tabs
// replaces the page and forgets the history; a page that opens another keeps one step of
// history for back. Before the first page it fetches its data from a simulated network, a delay
// on the app clock behind the loading cover.

#include <memory>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "framework/black_cover_view.h"
#include "framework/controller.h"
#include "framework/replacing_navigator.h"
#include "widgets/tab.h"

namespace UIExample {

class ExampleShell final : public Controller {
public:
    static constexpr double FetchSeconds = 1.2;
    static constexpr int BlackCoverDepth = 12;

    static void Bind(Engine::ClassBuilder<ExampleShell>& c) {
        c.Base<Controller>()
            .Field("_pages", &ExampleShell::_pages)
            .Field("_tab", &ExampleShell::_tab)
            .Field("_fetchingNotice", &ExampleShell::_fetchingNotice)
            .Handler("OnClickAbout", &ExampleShell::OnClickAbout)
            .ScenePath("UIExample");
    }

    Navigator* AsNavigator() override { return _nav.get(); }
    void OnLoad(Completion completion) override;
    void OnEscapeKey() override;
    void Freeze() override;
    void Unfreeze() override;
    void ShowBlackCoverView() override;
    void HideBlackCoverView() override;
    void OnClickAbout();

    bool IsFetching() const { return _fetching; }
    Controller* CurrentPage() const { return _nav ? _nav->currentPage.Get() : nullptr; }

private:
    Engine::Task<> FetchAndOpen(Completion completion);
    void SetFetching(bool fetching);
    void OpenTab(size_t index);

    Engine::Weak<Engine::SceneObject> _pages;
    Engine::Weak<Kiln::Utility::UI::Tab> _tab;
    // Drawn above the loading cover while the fetch runs.
    Engine::Weak<Engine::SceneObject> _fetchingNotice;
    std::unique_ptr<ReplacingNavigator> _nav;
    Engine::Weak<BlackCoverView> _cover;
    bool _fetching = false;
};

}  // namespace UIExample
