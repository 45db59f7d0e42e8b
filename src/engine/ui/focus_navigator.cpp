/*
 * Lets keys move a focus over the controls a tap could reach and press them. Process gathers the
 * targets afresh through Reachable, lets Settle put the focus on one of them, hands each moving
 * key to Move unless a pager keeps it, and ends with Press. Targets hold raw object pointers and
 * serve within that pass, whereas _focused and _putAside are weak and last between frames. Settle
 * must come before KeptAtFocus and Move, which dereference the focus.
 */
#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/canvas_viewport.h"
#include "engine/ui/event_system.h"
#include "engine/ui/menu_shortcut.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/selection_handlers.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

namespace FocusGeometry {

namespace {

Vector2 Centre(const RectF& rect) {
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

}  // namespace

std::optional<size_t> Nearest(const std::vector<RectF>& targets, size_t from, Vector2 direction) {
    const Vector2 start = Centre(targets[from]);
    std::optional<size_t> best;
    float bestScore = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Vector2 at = Centre(targets[i]);
        // With a unit direction, ahead is the distance along it and aside the distance off it.
        // Going right from (0, 0), a centre at (100, 0) scores 100 and one at (60, 30) scores 60 +
        // 2 * 30 = 120, so the first wins though it is farther away. Equal scores keep the lower
        // index.
        const float ahead = (at.x - start.x) * direction.x + (at.y - start.y) * direction.y;
        const float aside =
            std::abs((at.x - start.x) * direction.y - (at.y - start.y) * direction.x);
        // More than 45 degrees off the line a target is not "in that direction" to a player.
        if (i == from || ahead < 1 || aside > ahead)
            continue;
        // Off the line counts double, so the next control in a column beats a nearer one
        // diagonally across.
        const float score = ahead + 2 * aside;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::vector<size_t> ReadingOrder(const std::vector<RectF>& targets) {
    std::vector<size_t> order(targets.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Two targets share a row when each one's centre lies within the other's height.
    auto sameRow = [&](const RectF& a, const RectF& b) {
        const float ay = Centre(a).y, by = Centre(b).y;
        // Both ways are needed: a row 20 high centred at 180 has its centre within a panel from 0
        // to 200, but the panel's centre at 100 is outside 170..190, so they do not share a row.
        return ay >= b.y && ay <= b.y + b.h && by >= a.y && by <= a.y + a.h;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const RectF& ra = targets[a];
        const RectF& rb = targets[b];
        if (sameRow(ra, rb))
            return ra.x < rb.x;
        // y grows upwards, so the higher centre is read first.
        return Centre(ra).y > Centre(rb).y;
    });
    return order;
}

}  // namespace FocusGeometry

namespace {

using Key = InputState::Key;

std::optional<Vector2> DirectionOf(Key key) {
    switch (key) {
        case Key::Left:
            return Vector2{-1, 0};
        case Key::Right:
            return Vector2{1, 0};
        case Key::Up:
            return Vector2{0, 1};
        case Key::Down:
            return Vector2{0, -1};
        default:
            // Tab and BackTab land here; Move takes no direction to mean reading order.
            return std::nullopt;
    }
}

constexpr Key kMovingKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::BackTab};

bool Enabled(const SceneObject& object, const Component* component) {
    if (!component || !component->IsActiveAndEnabled())
        return false;
    const auto* selectable = object.GetComponent<Selectable>();
    return !selectable || selectable->IsInteractable();
}

// What keeps `key` for itself at the focus: the focused object or one it lies in.
ArrowKeyHandler* KeeperOf(SceneObject* focused, Key key) {
    for (SceneObject* at = focused; at; at = at->Parent()) {
        for (ArrowKeyHandler* keeper : at->GetComponents<ArrowKeyHandler>()) {
            auto* component = dynamic_cast<Component*>(keeper);
            if (component && component->IsActiveAndEnabled() && keeper->TakesKey(key))
                return keeper;
        }
    }
    return nullptr;
}

bool Inside(const SceneObject& object, const SceneObject& outer) {
    // Starts at the parent, so an object is not inside itself.
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        if (at == &outer)
            return true;
    }
    return false;
}

}  // namespace

void FocusNavigator::Reset() {
    *this = FocusNavigator();
}

std::vector<FocusNavigator::Target> FocusNavigator::Reachable(World& world) const {
    const auto graphics = UiScene::Collect(world, CanvasViewport());
    const RectF canvas{0, 0, CanvasViewport::ReferenceWidth, CanvasViewport::ReferenceHeight};
    std::vector<Target> found;
    auto consider = [&](SceneObject& object, auto reaches) {
        // An object can be both click handler and arrow keeper; it is listed once.
        if (std::any_of(found.begin(), found.end(),
                        [&](const Target& t) { return t.object == &object; }))
            return;
        const RectF rect = UiGeometry::WorldRect(object);
        // The centre stands for the whole control: one sliding off the canvas is dropped once its
        // centre passes the edge.
        const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
        if (cx < canvas.x || cx > canvas.x + canvas.w || cy < canvas.y || cy > canvas.y + canvas.h)
            return;
        Graphic* hit = UiScene::HitTest(graphics, {cx, cy});
        if (hit && reaches(hit->Owner()))
            found.push_back({&object, rect});
    };
    for (PointerClickHandler* handler : world.FindAll<PointerClickHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || !Enabled(component->Owner(), component))
            continue;
        SceneObject& object = component->Owner();
        // A tap at the centre reaches it when the nearest click handler above what it hits is it.
        consider(object, [&object](SceneObject& hit) {
            // A card whose centre is covered by its own button fails here: the button is the
            // nearer handler.
            for (SceneObject* at = &hit; at; at = at->Parent()) {
                if (!at->GetComponents<PointerClickHandler>().empty())
                    return at == &object;
            }
            return false;
        });
    }
    for (ArrowKeyHandler* keeper : world.FindAll<ArrowKeyHandler>()) {
        auto* component = dynamic_cast<Component*>(keeper);
        if (!component || !Enabled(component->Owner(), component))
            continue;
        SceneObject& object = component->Owner();
        // Looser than for clicks: a keeper is reached through anything inside it, since its own
        // buttons may cover its centre.
        consider(object, [&object](SceneObject& hit) {
            for (SceneObject* at = &hit; at; at = at->Parent()) {
                if (at == &object)
                    return true;
            }
            return false;
        });
    }
    return found;
}

// On return the focus is one of the targets, or none when there are no targets. Say a dialog opens
// over A: A goes aside and the dialog's B is taken by default. When the dialog closes, B is out of
// reach, the list is searched from its end and A comes back.
void FocusNavigator::Settle(const std::vector<Target>& targets) {
    auto reachable = [&](SceneObject* object) {
        return object && std::any_of(targets.begin(), targets.end(),
                                     [&](const Target& t) { return t.object == object; });
    };
    const bool kept = reachable(_focused.Get());
    if (kept && !_focusedByDefault)
        return;
    if (_focused && !kept)
        _putAside.push_back(_focused);
    // The latest focus put aside that can be reached again: a dialog closed over it.
    for (size_t i = _putAside.size(); i-- > 0;) {
        if (reachable(_putAside[i].Get())) {
            _focused = _putAside[i];
            _putAside.erase(_putAside.begin() + static_cast<std::ptrdiff_t>(i));
            _focusedByDefault = false;
            return;
        }
    }
    if (kept)
        return;
    // Entries whose object is gone could not be given back and would pile up.
    std::erase_if(_putAside, [](const Weak<SceneObject>& object) { return !object; });
    _focused = nullptr;
    if (targets.empty())
        return;
    _focused = targets[FirstFocus(targets)].object;
    _focusedByDefault = true;
}

size_t FocusNavigator::FirstFocus(const std::vector<Target>& targets) {
    // A page read on by tapping it anywhere (a story) takes Return first, as a tap would.
    const float canvas = CanvasViewport::ReferenceWidth * CanvasViewport::ReferenceHeight;
    // Searched from the end, so the last found of several wins. A target covering half the canvas
    // or more qualifies if it takes clicks.
    for (size_t i = targets.size(); i-- > 0;) {
        const auto& target = targets[i];
        if (target.rect.w * target.rect.h >= canvas / 2 &&
            !target.object->GetComponents<PointerClickHandler>().empty())
            return i;
    }
    std::vector<RectF> rects;
    for (const auto& target : targets)
        rects.push_back(target.rect);
    // Settle calls this with at least one target, which front() needs.
    return FocusGeometry::ReadingOrder(rects).front();
}

bool FocusNavigator::KeptAtFocus(const std::vector<Target>& targets, Key key) const {
    SceneObject* focused = _focused.Get();
    if (KeeperOf(focused, key))
        return true;
    return std::any_of(targets.begin(), targets.end(), [&](const Target& target) {
        // KeeperOf climbs from the target and may pass the focus, but a keeper at or above the
        // focus was already ruled out by the first check.
        return target.object != focused && Inside(*target.object, *focused) &&
               KeeperOf(target.object, key);
    });
}

bool FocusNavigator::OnlyPagingKeys(const std::vector<Target>& targets,
                                    const InputState& input) const {
    // Stays false when no moving key went down. A single key that no reachable pager turns with
    // also gives false, and Process goes on to show the ring.
    bool any = false;
    for (Key key : kMovingKeys) {
        if (!input.KeyWentDown(key))
            continue;
        any = true;
        const bool turns = std::any_of(targets.begin(), targets.end(), [&](const Target& t) {
            for (ArrowKeyHandler* keeper : t.object->GetComponents<ArrowKeyHandler>()) {
                if (keeper->TurnsWith(key))
                    return true;
            }
            return false;
        });
        if (!turns)
            return false;
    }
    return any;
}

void FocusNavigator::Move(const std::vector<Target>& targets, Key key) {
    std::vector<RectF> rects;
    size_t from = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        rects.push_back(targets[i].rect);
        if (targets[i].object == _focused.Get())
            from = i;
    }
    if (const auto direction = DirectionOf(key)) {
        // From a pager an arrow goes in among its controls first.
        std::vector<size_t> inside;
        std::vector<RectF> insideRects;
        const bool pager = !_focused->GetComponents<ArrowKeyHandler>().empty();
        for (size_t i = 0; pager && i < targets.size(); ++i) {
            if (Inside(*targets[i].object, *_focused)) {
                inside.push_back(i);
                insideRects.push_back(rects[i]);
            }
        }
        if (!inside.empty()) {
            // Goes to the first in reading order, whichever arrow it was.
            _focused = targets[inside[FocusGeometry::ReadingOrder(insideRects).front()]].object;
            return;
        }
        // With nothing ahead the focus stays, so arrows do not wrap round as Tab does.
        if (const auto next = FocusGeometry::Nearest(rects, from, *direction))
            _focused = targets[*next].object;
        return;
    }
    const auto order = FocusGeometry::ReadingOrder(rects);
    const auto at =
        static_cast<size_t>(std::find(order.begin(), order.end(), from) - order.begin());
    // Adding size - 1 modulo the size steps back by one without going below zero: of 4 targets, 0
    // becomes (0 + 3) % 4 = 3. A lone target leads to itself both ways.
    const size_t step = key == Key::Tab ? 1 : order.size() - 1;
    _focused = targets[order[(at + step) % order.size()]].object;
}

void FocusNavigator::PressMenu(World& world) {
    // Works without a focus or ring, and goes through Reachable so that a menu control covered by
    // a dialog is left alone.
    for (const auto& target : Reachable(world)) {
        if (target.object->GetComponent<MenuShortcut>())
            Press(*target.object, target.rect);
    }
}

void FocusNavigator::Press(SceneObject& object, const RectF& rect) {
    // Stands in for a tap at the centre. Click handlers are called directly, with no down, up or
    // hover, and with an event of its own instead of the event system's pointer.
    PointerEventData event;
    event.position = {rect.x + rect.w / 2, rect.y + rect.h / 2};
    event.pressPosition = event.position;
    event.pressed = &object;
    event.hovered = &object;
    event.eligibleForClick = true;
    for (PointerClickHandler* handler : object.GetComponents<PointerClickHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled())
            handler->OnPointerClick(event);
    }
}

void FocusNavigator::Process(World& world, InputState& input) {
    if (input.PointerMovedThisFrame())
        _ringShown = false;
    if (input.KeyWentDown(Key::Menu))
        PressMenu(world);
    const bool pressing = input.KeyWentDown(Key::Return) || input.KeyWentDown(Key::Space);
    const bool moving = std::any_of(std::begin(kMovingKeys), std::end(kMovingKeys),
                                    [&](Key key) { return input.KeyWentDown(key); });
    // While the ring shows, the rest runs each frame even without a key, so that Settle can follow
    // dialogs opening and closing.
    if (!_ringShown && !moving && !pressing)
        return;
    const auto targets = Reachable(world);
    // Kept from before this frame's keys: the first key brings up the ring and neither moves nor
    // presses.
    const bool wasShown = _ringShown;
    // Before the ring shows, the arrows of a pager on the screen turn it, as without a focus.
    if (!wasShown && !pressing && OnlyPagingKeys(targets, input))
        return;
    Settle(targets);
    if (!_focused)
        return;
    _ringShown = true;
    for (Key key : kMovingKeys) {
        if (!input.KeyWentDown(key))
            continue;
        // A pager at the focus, or in the page that has it, keeps its keys; the first key only
        // shows where the focus is.
        if (KeptAtFocus(targets, key))
            continue;
        // Taken even when it merely brought up the ring, so that code reading the input later does
        // not act on it too.
        input.ConsumeKey(key);
        if (wasShown) {
            Move(targets, key);
            // From here the focus is the player's choice, and Settle no longer trades it for one
            // put aside while it stays in reach.
            _focusedByDefault = false;
        }
    }
    // A field being typed into lets go once the focus leaves it.
    auto& events = EventSystem::Current();
    if (events.SelectedObject() && events.SelectedObject() != _focused.Get())
        events.SetSelectedObject(nullptr);
    if (!pressing || !wasShown)
        return;
    input.ConsumeKey(Key::Return);
    input.ConsumeKey(Key::Space);
    // Moves came first, so an arrow and Return in one frame press the control just reached.
    for (const auto& target : targets) {
        if (target.object == _focused.Get())
            Press(*target.object, target.rect);
    }
}

}  // namespace Engine
