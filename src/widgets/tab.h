#pragma once
// A tab strip: one content panel shown per selected tab. The layout gives the tabs as parallel
// lists (buttons, panels, selected looks, which tab starts selected), one entry per tab; a
// panel or a selected look may be null.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"

namespace Kiln::Utility::UI {

struct Optionals {
    // Shown in place of the tab button while the tab is selected.
    Engine::Weak<Engine::SceneObject> selectedTab;
    // This tab starts selected.
    bool forceStartActive = false;

    friend bool operator==(const Optionals&, const Optionals&) = default;
};

struct TabContentsPair {
    Engine::Weak<Engine::Button> tab;
    Engine::Weak<Engine::SceneObject> contentBody;
    Optionals optionals;

    // A selectable tab shows its button; a selected one shows its selected look instead.
    void SetTabInteractable(bool interactable) const;
    // Shows or hides the whole tab: button, panel and selected look together.
    void SetActive(bool isActive) const;

    friend bool operator==(const TabContentsPair&, const TabContentsPair&) = default;
};

class Tab final : public Engine::Component {
public:
    static void Bind(Engine::ClassBuilder<Tab>& c) {
        c.Field("_tabs", &Tab::_tabs)
            .Field("_contentBodies", &Tab::_contentBodies)
            .Field("_selectedTabs", &Tab::_selectedTabs)
            .Field("_forceStartActive", &Tab::_forceStartActive);
    }

    std::vector<TabContentsPair> tabContentsPairs;
    // Called with the clicked tab's button.
    std::function<void(Engine::Button&)> OnChanged;

    // Runs once (also before the tab's first frame).
    void Initialize();
    // Selects a tab without telling OnChanged; none when out of range.
    Engine::Button* SetActive(size_t tabIdx);

protected:
    void OnCreated() override;
    void OnStart() override { Initialize(); }

private:
    void Select(const TabContentsPair& clicked);

    std::vector<Engine::Weak<Engine::Button>> _tabs;
    std::vector<Engine::Weak<Engine::SceneObject>> _contentBodies;
    std::vector<Engine::Weak<Engine::SceneObject>> _selectedTabs;
    std::vector<bool> _forceStartActive;
    bool _isInitialized = false;
};

}  // namespace Kiln::Utility::UI
