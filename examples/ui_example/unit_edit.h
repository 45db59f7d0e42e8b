#pragma once
// One unit's edit page: its level goes up by one a tap and by ten a held press, the save shows
// a message on a sub-canvas of its own, and back returns to the unit list.

#include <string_view>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/base.h"
#include "framework/parameter_dictionary.h"

namespace UIExample {

class UnitEdit final : public Base {
public:
    struct ParameterKey {
        static constexpr std::string_view Unit = "Unit";
    };
    static constexpr int LongTouchLevels = 10;
    // Above the shell's loading cover.
    static constexpr float SavedMessageDepth = 20;

    static void Bind(Engine::ClassBuilder<UnitEdit>& c) {
        c.Base<Base>()
            .Field("_name", &UnitEdit::_name)
            .Field("_level", &UnitEdit::_level)
            .Handler("OnClickLevelUp", &UnitEdit::OnClickLevelUp)
            .Handler("OnLongTouchLevelUp", &UnitEdit::OnLongTouchLevelUp)
            .Handler("OnClickSave", &UnitEdit::OnClickSave)
            .Handler("OnClickBack", &UnitEdit::OnClickBack)
            .PrefabPath("Prefabs/UIExample/UnitEditController");
    }

    static Parameters With(size_t unit);

    void OnLoad(Completion completion) override;
    void OnClickLevelUp();
    void OnLongTouchLevelUp();
    void OnClickSave();
    void OnClickBack() { Dismiss(); }

private:
    void Show();

    Engine::Weak<Engine::Text> _name;
    Engine::Weak<Engine::Text> _level;
    size_t _unit = 0;
};

}  // namespace UIExample
