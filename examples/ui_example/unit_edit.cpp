/*
 * Edits one unit of the shared roster, found by an index that arrives as a text parameter. OnLoad
 * checks the index before storing it, and each level button changes the roster and then calls
 * Show, so the page keeps no copy of the level.
 */
#include "unit_edit.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "framework/sub_canvas_controller_modal_style_wrapper.h"
#include "message_dialog.h"
#include "roster.h"

namespace UIExample {

Parameters UnitEdit::With(size_t unit) {
    auto parameters = ParameterDictionary::New();
    parameters->Set(ParameterKey::Unit, std::to_string(unit));
    return parameters;
}

void UnitEdit::OnLoad(Completion completion) {
    const auto text = ControllerParameter()->GetString(ParameterKey::Unit).value_or("");
    size_t unit = 0;
    // The whole text must be a number: "2x" reads 2 but stops before the "x" and is refused, and
    // an absent parameter becomes empty text, which fails to parse.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), unit);
    if (error != std::errc() || end != text.data() + text.size() ||
        !Roster::Current().FindUnit(unit)) {
        Engine::Log::Error("UnitEdit: no unit '" + text + "'");
        completion(false);
        return;
    }
    _unit = unit;
    Show();
    completion(true);
}

void UnitEdit::Show() {
    const Unit* unit = Roster::Current().FindUnit(_unit);
    if (!unit)
        return;
    if (auto* name = _name.Get())
        name->text = unit->name;
    if (auto* level = _level.Get())
        level->text = fmt::format("Lv.{}", unit->level);
}

void UnitEdit::OnClickLevelUp() {
    Roster::Current().RaiseLevel(_unit, 1);
    Show();
}

void UnitEdit::OnLongTouchLevelUp() {
    Roster::Current().RaiseLevel(_unit, LongTouchLevels);
    Show();
}

void UnitEdit::OnClickSave() {
    const Unit* unit = Roster::Current().FindUnit(_unit);
    if (!unit)
        return;
    // The level is already in the roster by now; this only shows it in a message.
    SubCanvasControllerModalStyleWrapper::Present<MessageDialog>(
        this, MessageDialog::With("保存しました", fmt::format("{} Lv.{}", unit->name, unit->level)),
        SavedMessageDepth);
}

}  // namespace UIExample
