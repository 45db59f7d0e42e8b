#pragma once
// The strip shared by every page: the rank and experience view, the coins and the menu button.
// It stands in the main scene beside the shell, above the pages.

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/button.h"
#include "screens/common/views/coin.h"
#include "screens/common/views/experience_point.h"

namespace Kiln::Views {

class Header final : public Engine::Component {
public:
    // None until the header exists.
    static Header* Instance() { return _instance.Get(); }

    void Show();
    void Hide();
    void ShowMenu();
    void HideMenu();
    // The rank name of the experience view's rank.
    std::string Rank() const;
    bool IsShown() const;

    static void Bind(Engine::ClassBuilder<Header>& c) {
        c.Field("_wrapper", &Header::_wrapper)
            .Field("_experiencePoint", &Header::_experiencePoint)
            .Field("_coin", &Header::_coin)
            .Field("_menu", &Header::_menu);
    }

protected:
    // Taken at creation rather than at the first frame, so that a page loaded in the scene's
    // first frame finds it too.
    void OnCreated() override { _instance = this; }

private:
    static inline Engine::Weak<Header> _instance;

    Engine::Weak<Engine::SceneObject> _wrapper;
    Engine::Weak<ExperiencePoint> _experiencePoint;
    Engine::Weak<Coin> _coin;
    Engine::Weak<Engine::Button> _menu;
};

}  // namespace Kiln::Views
