/*
 * Scrolls a content object from page to page and keeps _page, the content's position, the page
 * buttons and the page displays in step. Initialize measures the pages and records the starting
 * position that GetPosition counts from, so entry points such as Page and MovePage run it first
 * when needed. Buttons, wheel and keys go through MovePage, which limits the page and tweens the
 * content there. A drag updates _page as the content moves; after the release LateUpdate waits for
 * the motion to slow and then snaps through MovePage.
 */
#include "widgets/scroll_page.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/async/awaitables.h"
#include "engine/input/input_state.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_geometry.h"
#include "widgets/pager_input.h"

namespace Kiln::Utility::UI {

namespace {

float Distance(Engine::Vector2 a, Engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Positions are results of float arithmetic, so a difference below 0.001 counts as having arrived.
bool Approximately(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

// Children that are switched off or already being destroyed do not count as pages.
int ActiveChildCount(const Engine::SceneObject& content) {
    int count = 0;
    for (size_t i = 0; i < content.ChildCount(); ++i)
        count += content.Child(i).ActiveSelf() && !content.Child(i).IsDestroying();
    return count;
}

Engine::SceneObject* FirstActiveChild(const Engine::SceneObject& content) {
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        Engine::SceneObject& child = content.Child(i);
        if (child.ActiveSelf() && !child.IsDestroying())
            return &child;
    }
    return nullptr;
}

}  // namespace

void ScrollPage::Bind(Engine::ClassBuilder<ScrollPage>& c) {
    c.Field("_content", &ScrollPage::_content)
        .Field("_manualRectSize", &ScrollPage::_manualRectSize)
        .Field("_page", &ScrollPage::_page)
        .Field("_pageLeft", &ScrollPage::_pageLeft)
        .Optional()
        .Field("_pageRight", &ScrollPage::_pageRight)
        .Optional()
        .Field("_childRect", &ScrollPage::childRect)
        .Field("_pageDistance", &ScrollPage::_pageDistance)
        .Field("_pageNaviPoint", &ScrollPage::_pageNaviPoint)
        .Optional()
        .Field("_pageNaviNumber", &ScrollPage::_pageNaviNumber)
        .Optional()
        .Field("onWillChangePage", &ScrollPage::onWillChangePage)
        .Field("onChangedPage", &ScrollPage::onChangedPage)
        .Handler("OnClickPageLeft", &ScrollPage::OnClickPageLeft)
        .Handler("OnClickPageRight", &ScrollPage::OnClickPageRight);
}

void ScrollPage::OnCreated() {
    // Update reads the wheel and the keys, LateUpdate snaps after a drag, so both ticks are
    // needed.
    SetTicks(Engine::Ticks::Both);
    _scrollRect = Owner().GetComponent<Engine::ScrollRect>();
    // GetPosition takes the starting position to be this page's place, so it is remembered before
    // _page changes.
    _firstPage = _page;
    if (auto* scroll = _scrollRect.Get()) {
        // AnimateToPage overrides both settings for the length of a move; RestoreScrolling puts
        // these copies back.
        _inertia = scroll->inertia;
        _movementType = scroll->movementType;
    }
    _slipping = false;
    // Named like handlers, so that a script finds the page buttons by what they do.
    if (auto* left = _pageLeft.Get()) {
        left->onClick.AddCall(
            this, [](Engine::Component& c) { static_cast<ScrollPage&>(c).OnClickPageLeft(); },
            "OnClickPageLeft");
    }
    if (auto* right = _pageRight.Get()) {
        right->onClick.AddCall(
            this, [](Engine::Component& c) { static_cast<ScrollPage&>(c).OnClickPageRight(); },
            "OnClickPageRight");
    }
}

void ScrollPage::OnStart() {
    StartRoutine(InitializeAfterFirstFrame());
}

// Waits a frame so that the screen has put its pages in before they are measured.
Engine::Task<> ScrollPage::InitializeAfterFirstFrame() {
    co_await Engine::NextFrame{};
    // A call to Page or MovePage during the awaited frame may already have initialized the pager.
    if (!_isInitialized)
        Initialize();
    UpdatePageButtons();
    if (auto* content = _content.Get()) {
        if (auto* group = content->GetComponent<Engine::LayoutGroup>())
            group->Rebuild();
    }
}

bool ScrollPage::IsHorizontal() const {
    const auto* scroll = _scrollRect.Get();
    // Without a scroll view the pager counts as horizontal, and so does one that scrolls both
    // ways.
    return !scroll || scroll->horizontal;
}

float ScrollPage::Along(Engine::Vector2 position) const {
    return IsHorizontal() ? position.x : position.y;
}

Engine::Vector2 ScrollPage::ContentPosition() const {
    const auto* content = _content.Get();
    return content ? content->Rect().anchoredPosition.Get() : Engine::Vector2{};
}

void ScrollPage::SetContentPosition(Engine::Vector2 position) {
    if (auto* content = _content.Get())
        content->Rect().anchoredPosition = position;
}

int ScrollPage::Page() {
    if (!_isInitialized)
        Initialize();
    return _page;
}

int ScrollPage::PageSize() {
    // A negative size means not counted yet. The count is then kept until Initialize resets it, so
    // pages added or hidden in between are not noticed before that.
    if (_pageSize < 0) {
        const auto* content = _content.Get();
        _pageSize = content ? ActiveChildCount(*content) : 0;
    }
    return _pageSize;
}

Engine::Vector2 ScrollPage::StartedPosition() {
    // Taken once, not whenever it is (0, 0): a first page at the origin is a real position.
    if (!_hasStartedPosition) {
        _startedPosition = ContentPosition();
        _hasStartedPosition = true;
    }
    return _startedPosition;
}

float ScrollPage::ScrollDistance() {
    // Zero doubles as "not measured yet"; Initialize sets it back so that the distance from the
    // first page to the last is taken anew.
    if (_scrollDistance == 0 && !_children.empty())
        _scrollDistance = Distance(_children.front(), _children.back());
    return _scrollDistance;
}

// Besides the buttons, the flag keeps MovePage and OnDrag from changing _page and makes Update
// ignore the wheel and keys. A move already under way runs on to its end.
void ScrollPage::SetLocked(bool locked) {
    _locked = locked;
    if (auto* left = _pageLeft.Get())
        left->SetInteractable(!locked);
    if (auto* right = _pageRight.Get())
        right->SetInteractable(!locked);
}

void ScrollPage::Initialize() {
    // Set first: Page and GetPosition() call Initialize while this is false, so a call to them
    // from in here would recurse.
    _isInitialized = true;
    _pageSize = -1;
    auto* scroll = _scrollRect.Get();
    if (scroll && !scroll->Enabled())
        scroll->SetEnabled(true);
    _children.clear();
    _scrollDistance = 0;
    MeasureChildren();
    // A distance given by the layout is kept. Otherwise it is the step between the first two
    // pages, which FindPage uses as its limit for a flick.
    if (std::abs(_pageDistance) < 0.001f && _children.size() >= 2)
        _pageDistance = Distance(_children[1], _children[0]);
    // One page has nowhere to scroll to. The view was enabled above because an earlier run may
    // have switched it off, and the new count decides again.
    if (scroll)
        scroll->SetEnabled(PageSize() != 1);
    // The content's present position becomes the origin of GetPosition, so it is taken before the
    // content is moved to _page on the next line.
    _startedPosition = ContentPosition();
    _hasStartedPosition = true;
    SetContentPosition(GetPosition(_page));
    if (auto* points = _pageNaviPoint.Get()) {
        points->Create(PageSize());
        points->SetActivePoint(PageSize());
    }
    if (auto* number = _pageNaviNumber.Get()) {
        number->Create(PageSize());
        // Create leaves an existing display untouched, so a later run has to pass the new total
        // here.
        number->SetTotalPage(PageSize());
    }
    ShowCurrentPage();
}

// Computes where the pages lie from one page size and the layout group's spacing instead of
// reading each child. GetPosition and the distances use differences between entries, so a common
// offset does no harm: with a width of 300 and a spacing of 20 the entries are -20, 300 and 620, a
// step of 320.
void ScrollPage::MeasureChildren() {
    Engine::SceneObject* content = _content.Get();
    Engine::SceneObject* first = content ? FirstActiveChild(*content) : nullptr;
    if (!first)
        return;
    // The layout has to be up to date before the first child's size and position are read.
    if (auto* group = content->GetComponent<Engine::LayoutGroup>())
        group->Rebuild();
    // A size that is already set wins and is kept for later runs; otherwise the first active
    // child's size stands for every page.
    if (childRect.x == 0 && childRect.y == 0)
        childRect = Engine::UiGeometry::Size(*first);
    const auto* scroll = _scrollRect.Get();
    const bool horizontal = !scroll || scroll->horizontal;
    const bool vertical = scroll && scroll->vertical;
    const float pages = static_cast<float>(PageSize());
    const Engine::Vector2 firstPosition = first->Rect().anchoredPosition;
    if (horizontal) {
        auto* group = content->GetComponent<Engine::HorizontalLayoutGroup>();
        const float spacing = group ? group->spacing : 0;
        if (!_manualRectSize) {
            // The position is put back after resizing, because Initialize records it as the origin
            // next. Three pages of 300 with a spacing of 20 give a width of 900 + 40 = 940.
            const Engine::Vector2 kept = content->Rect().anchoredPosition;
            Engine::UiGeometry::SetWidth(*content, childRect.x * pages + spacing * (pages - 1));
            content->Rect().anchoredPosition = kept;
        }
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            const float at = static_cast<float>(i);
            _children.push_back({at * childRect.x + (at - 1) * spacing, firstPosition.y});
        }
    }
    if (vertical) {
        auto* group = content->GetComponent<Engine::VerticalLayoutGroup>();
        const float spacing = group ? group->spacing : 0;
        if (!_manualRectSize)
            Engine::UiGeometry::SetHeight(*content, childRect.y * pages + spacing * (pages - 1));
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            const float at = static_cast<float>(i);
            _children.push_back({firstPosition.x, at * childRect.y + (at - 1) * spacing});
        }
    }
}

Engine::Vector2 ScrollPage::GetPosition() {
    if (!_isInitialized)
        Initialize();
    return GetPosition(_page);
}

Engine::Vector2 ScrollPage::GetPosition(int page) {
    // Fewer than two entries give no step to count with, so any page number answers the starting
    // position.
    if (_children.size() < 2)
        return StartedPosition();
    const Engine::Vector2 step = _children[1] - _children[0];
    // The content moves against the page order: with a step of 320, a start at 0 and _firstPage 0,
    // page 2 is shown at -640.
    return StartedPosition() - step * static_cast<float>(page - _firstPage);
}

void ScrollPage::MovePage(int page, bool immediately, bool withoutNotification) {
    if (!_isInitialized) {
        Initialize();
        UpdatePageButtons();
    }
    const int old = _page;
    // Of five pages, 7 becomes 4 and -1 becomes 0. Without pages the request is taken as it is,
    // since std::clamp must not get an upper bound below its lower one. While locked the page
    // stays, but the content still goes to its place.
    if (!_locked)
        _page = PageSize() <= 0 ? page : std::clamp(page, 0, PageSize() - 1);
    if (immediately) {
        // This path does not invoke onChangedPage; that happens when a tween completes.
        _move.Kill();
        SetContentPosition(GetPosition(_page));
    } else {
        AnimateToPage();
    }
    // The content has been sent to its place even if the page is the same, which is how a short
    // drag springs back. The buttons, onWillChangePage and the displays are for a real change
    // only.
    if (old == _page)
        return;
    UpdatePageButtons();
    if (!withoutNotification)
        onWillChangePage.Invoke();
    ShowCurrentPage();
}

void ScrollPage::MoveLastPage(bool immediately) {
    MovePage(std::max(0, PageSize() - 1), immediately, false);
}

void ScrollPage::AnimateToPage() {
    Engine::SceneObject* content = _content.Get();
    if (!content)
        return;
    const Engine::Vector2 target = GetPosition();
    const Engine::Vector2 from = ContentPosition();
    // Already in place: no tween starts, so onChangedPage is not invoked either.
    if (Approximately(from.x, target.x) && Approximately(from.y, target.y))
        return;
    auto* scroll = _scrollRect.Get();
    // Read before StopMovement below, since the speed of the scroll sets the length of the move:
    // 640 units at a speed of 1600 give 0.4 seconds, then limited to ShortestMove and LongestMove.
    const Engine::Vector2 velocity = scroll ? scroll->Velocity() : Engine::Vector2{};
    const float speed = std::hypot(velocity.x, velocity.y);
    // A resting scroll view takes the longest move.
    const double seconds = speed > 0
                               ? std::clamp(static_cast<double>(Distance(from, target) / speed),
                                            ShortestMove, LongestMove)
                               : LongestMove;
    if (scroll) {
        scroll->StopMovement();
        // Neither inertia nor the bounds may fight the move.
        scroll->inertia = false;
        scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    }
    _move.Kill();
    // The callback holds the pager weakly, so a completion after the pager is gone does nothing.
    Engine::Weak<ScrollPage> self = this;
    _move = Engine::Tweens::Position(*content, target, seconds)
                .SetEase(Engine::Ease::OutCubic)
                .OnComplete([self] {
                    if (!self)
                        return;
                    // Scrolling is restored before the event, so its listeners find the view with
                    // its own inertia and bounds again.
                    self->RestoreScrolling();
                    self->onChangedPage.Invoke();
                });
}

void ScrollPage::RestoreScrolling() {
    if (auto* scroll = _scrollRect.Get()) {
        scroll->inertia = _inertia;
        scroll->movementType = _movementType;
        scroll->StopMovement();
    }
}

void ScrollPage::OnClickPageLeft() {
    // No check for the first page is needed here, because MovePage clamps -1 to 0.
    MovePage(Page() - 1, false, false);
}

void ScrollPage::OnClickPageRight() {
    MovePage(Page() + 1, false, false);
}

bool ScrollPage::TurnForward() {
    if (!IsInitialized())
        Initialize();
    // Of five pages, page 4 answers false. Without pages the bound is -1, so page 0 answers false
    // as well.
    if (Page() >= PageSize() - 1)
        return false;
    OnClickPageRight();
    return true;
}

void ScrollPage::Resize() {
    // The move comes first because Initialize takes the content's position as its new origin. It
    // is immediate and silent: no tween and no onWillChangePage.
    MovePage(0, true, true);
    Initialize();
    UpdatePageButtons();
}

// A button is shown only where it leads to a page: also with no pages at all, none is.
void ScrollPage::UpdatePageButtons() {
    const int pages = PageSize();
    if (auto* left = _pageLeft.Get())
        left->Owner().SetActive(pages > 0 && _page != 0);
    if (auto* right = _pageRight.Get())
        right->Owner().SetActive(pages > 0 && pages != _page + 1);
}

// The number never goes above the total: with no pages it reads 0.
void ScrollPage::ShowCurrentPage() {
    const int pages = PageSize();
    // The -1 stands for no page: the number display adds 1 to it, while the points get index 0
    // instead.
    const int shown = pages > 0 ? std::clamp(_page, 0, pages - 1) : -1;
    if (auto* points = _pageNaviPoint.Get())
        points->SetCurrentPoint(std::max(shown, 0));
    if (auto* number = _pageNaviNumber.Get())
        number->SetCurrentPage(shown);
}

void ScrollPage::OnBeginDrag(Engine::PointerEventData&) {
    if (!_isInitialized)
        Initialize();
    // The finger takes over from a running move. Scrolling is otherwise restored when the tween
    // completes, so a move cut short needs it done here, or the drag would run without inertia and
    // bounds.
    _move.Kill();
    _slipping = false;
    RestoreScrolling();
}

void ScrollPage::OnDrag(Engine::PointerEventData&) {
    const auto* scroll = _scrollRect.Get();
    // The page follows the content while it is dragged. MovePage is not used here, as it would
    // pull the content away from the finger.
    const int found = FindPage(scroll ? Along(scroll->Velocity()) : 0);
    if (found == _page)
        return;
    if (!_locked)
        _page = found;
    UpdatePageButtons();
    onWillChangePage.Invoke();
    ShowCurrentPage();
}

void ScrollPage::OnEndDrag(Engine::PointerEventData&) {
    // LateUpdate does the snapping, so the content can glide on from the release first.
    _slipping = true;
}

// The wheel and the paging keys turn the pager under the pointer, else the topmost one, through
// the same moves as the page buttons.
void ScrollPage::Update() {
    const auto& input = Engine::Input::Current();
    const int steps = PagerInput::Steps(input, IsHorizontal());
    if (steps == 0 || _locked)
        return;
    auto& world = Engine::World::Current();
    ScrollPage* target = PagerInput::Under(world, input.PointerPosition());
    if (!target)
        target = PagerInput::Topmost(world);
    // Each pager runs this on the same input, and only the chosen one acts, so one step does not
    // turn several pagers.
    if (target == this)
        MovePage(Page() + steps, false, false);
}

// At the first or last page an arrow leads out of the pager instead.
bool ScrollPage::TakesKey(Engine::InputState::Key key) {
    using Key = Engine::InputState::Key;
    const Key back = IsHorizontal() ? Key::Left : Key::Up;
    const Key on = IsHorizontal() ? Key::Right : Key::Down;
    if (key == back)
        return Page() > 0;
    if (key == on)
        return Page() + 1 < PageSize();
    // The paging keys are taken at the first and last page too, unlike the arrows.
    return key == Key::PageUp || key == Key::PageDown;
}

// Goes by the key and the scroll direction alone, without the check for the first and last page
// that TakesKey makes.
bool ScrollPage::TurnsWith(Engine::InputState::Key key) {
    using Key = Engine::InputState::Key;
    if (key == Key::PageUp || key == Key::PageDown)
        return true;
    return IsHorizontal() ? key == Key::Left || key == Key::Right
                          : key == Key::Up || key == Key::Down;
}

void ScrollPage::LateUpdate() {
    if (!_isInitialized || !_slipping)
        return;
    if (PageSize() <= 0) {
        // Nothing to snap to; the stored page stays as it is.
        _slipping = false;
        return;
    }
    const auto* scroll = _scrollRect.Get();
    const float velocity = scroll ? Along(scroll->Velocity()) : 0;
    // While the content still glides fast, the decision waits for a later frame.
    if (std::abs(velocity) >= WillStoppingVelocity)
        return;
    const float at = Along(ContentPosition());
    int target;
    // Page positions fall as the index rises. With three pages at 0, -320 and -640, content at
    // -700 is past the end and goes to page 2, and content at 30 goes to page 0.
    if (at < Along(GetPosition(PageSize() - 1)))
        target = PageSize() - 1;
    else if (at > Along(GetPosition(0)))
        target = 0;
    else
        target = FindPage(velocity);
    MovePage(target, false, false);
    _slipping = false;
}

// Walks the pages in the direction of motion and stops at the nearest; a fast enough motion
// goes on to the next page when that page is less than one page distance away.
int ScrollPage::FindPage(float velocity) {
    const int pages = PageSize();
    if (pages <= 0)
        return 0;
    float bestDistance = std::numeric_limits<float>::max();
    int best = 0;
    const Engine::Vector2 position = ContentPosition();
    // A negative velocity carries the content towards the higher pages, so the walk starts at page
    // 0; otherwise it starts at the last page.
    const bool forwards = velocity < 0;
    for (int step = 0; step < pages; ++step) {
        const int page = forwards ? step : pages - 1 - step;
        const float distance = Distance(position, GetPosition(page));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = page;
            continue;
        }
        // Reached at the first page that is not nearer than the one before. With pages at 0, -320
        // and -640 and the content at -100 moving forwards, page 0 is 100 away and page 1 is 220.
        // A slow motion stays on page 0; one above FlickVelocity goes to page 1, since 220 is less
        // than a page distance of 320.
        if (std::abs(velocity) > FlickVelocity && _pageDistance > distance)
            return page;
        return best;
    }
    return best;
}

}  // namespace Kiln::Utility::UI
