#pragma once
// What the script driver looks at in the running game, the way a player would see it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/vectors.h"
#include "engine/render/geometry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Kiln::App::GameProbe {

struct ReachableButton {
    Engine::Button* button;
    Engine::RectF rect;  // canvas units
};
// The visible, interactable buttons a finger could reach, in hierarchy order, also those that
// lie wholly off the canvas (a pager's other pages).
std::vector<ReachableButton> ReachableButtons(Engine::World& world);
// Whether any part of the rect lies on the canvas.
bool OnCanvas(const Engine::RectF& rect);
// The centres, in canvas units, of the visible, interactable buttons whose click is bound to
// `handler`, in hierarchy order. A button wholly off the canvas is not visible.
std::vector<Engine::Vector2> ButtonsBoundTo(Engine::World& world, std::string_view handler);
// The text a label shows: its runs joined, markup gone, as the rich-text parser reads it.
std::string ShownText(const Engine::Text& label);
enum class TextMatch { Whole, Part };
// True when an active label shows this text (markup removed) exactly, or with Part somewhere in
// it, under `scope` when one is given. Line breaks count as nothing on both sides, so a label
// broken over two lines matches the text written on one.
bool ShowsText(Engine::World& world, std::string_view text,
               const Engine::SceneObject* scope = nullptr, TextMatch match = TextMatch::Whole);
// The label that ShowsText finds; none when there is none.
const Engine::Text* FindLabel(Engine::World& world, std::string_view text,
                              const Engine::SceneObject* scope = nullptr,
                              TextMatch match = TextMatch::Whole);
// The object of an open dialog, else of the shell's current page, of that class (short name);
// none when neither is open.
const Engine::SceneObject* ScreenObject(Engine::World& world, std::string_view className);
// True once the shell is there and not loading a page.
bool ShellIsSettled(Engine::World& world);
// Where the shown components of a class (short name) are, in canvas units, in hierarchy order.
std::vector<Engine::RectF> ShownRectsOf(Engine::World& world, std::string_view className);
// The rank name the header shows; none without a header.
std::optional<std::string> ShownRank();
// The class name (without namespace) of the shell's current page; none before there is one.
std::optional<std::string> CurrentPage(Engine::World& world);
// The class names of the open dialogs, oldest first.
std::vector<std::string> OpenDialogs(Engine::World& world);

}  // namespace Kiln::App::GameProbe
