#pragma once
// Turns a scroll view into a pager: the content holds one child per page in a row (or a
// column); a drag or a flick snaps to a page, and the page buttons, page points and page
// number follow the current page. Every paged list and reader of the game stands on it.

#include <limits>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/reflect/event.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selection_handlers.h"
#include "widgets/page_navi_number.h"
#include "widgets/page_navi_point.h"

namespace Kiln::Utility::UI {

class ScrollPage : public Engine::Component,
                   public Engine::ArrowKeyHandler,
                   public Engine::BeginDragHandler,
                   public Engine::DragHandler,
                   public Engine::EndDragHandler {
public:
    // Content speed (canvas units a second) below which a released drag snaps.
    static constexpr float WillStoppingVelocity = 2000;
    // A release faster than this goes on to the next page when it is within one page distance.
    static constexpr float FlickVelocity = 400;
    static constexpr double ShortestMove = 0.3;
    static constexpr double LongestMove = 0.5;

    static void Bind(Engine::ClassBuilder<ScrollPage>& c);

    // Fired when the current page index changes.
    Engine::Event onWillChangePage;
    // Fired when an animated page move has finished.
    Engine::Event onChangedPage;
    // The size of one page; (0, 0) measures the content's first child.
    Engine::Vector2 childRect;

    int Page();
    void SetPage(int page) { MovePage(page, false, false); }
    // The active children of the content, counted once until the next Initialize.
    int PageSize();
    Engine::SceneObject* Content() const { return _content.Get(); }
    void SetContent(Engine::SceneObject* content) { _content = content; }
    Engine::ScrollRect* ScrollView() const { return _scrollRect.Get(); }
    Engine::Button* NextButton() const { return _pageRight.Get(); }
    Engine::Button* PrevButton() const { return _pageLeft.Get(); }
    bool IsSlipping() const { return _slipping; }
    float PageDistance() const { return _pageDistance; }
    Engine::Vector2 StartedPosition();
    float ScrollDistance();
    bool Locked() const { return _locked; }
    void SetLocked(bool locked);
    bool IsInitialized() const { return _isInitialized; }
    // Horizontal unless the scroll view scrolls only vertically.
    bool IsHorizontal() const;

    // (Re)measures the pages and shows the current one at once.
    virtual void Initialize();
    Engine::Vector2 GetPosition();
    Engine::Vector2 GetPosition(int page);
    void MovePage(int page, bool immediately, bool withoutNotification);
    void MoveFirstPage(bool immediately) { MovePage(0, immediately, false); }
    void MoveLastPage(bool immediately);
    void OnClickPageLeft();
    void OnClickPageRight();
    // A reader's tap: on to the next page (measuring the pages first if need be); false on the
    // last page, where a tap turns nothing.
    bool TurnForward();
    // Screens call it after adding or removing pages.
    void Resize();

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    // The keys that turn it from where it is: with the focus on it they are its own.
    bool TakesKey(Engine::InputState::Key key) override;
    bool TurnsWith(Engine::InputState::Key key) override;

protected:
    void OnCreated() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Task<> InitializeAfterFirstFrame();
    void MeasureChildren();
    void AnimateToPage();
    void RestoreScrolling();
    void UpdatePageButtons();
    void ShowCurrentPage();
    int FindPage(float velocity);
    float Along(Engine::Vector2 position) const;
    Engine::Vector2 ContentPosition() const;
    void SetContentPosition(Engine::Vector2 position);

    Engine::Weak<Engine::SceneObject> _content;
    bool _manualRectSize = false;
    int _page = 0;
    Engine::Weak<Engine::Button> _pageLeft;
    Engine::Weak<Engine::Button> _pageRight;
    float _pageDistance = 0;
    Engine::Weak<PageNaviPoint> _pageNaviPoint;
    Engine::Weak<PageNaviNumber> _pageNaviNumber;

    std::vector<Engine::Vector2> _children;
    int _pageSize = -1;
    Engine::Weak<Engine::ScrollRect> _scrollRect;
    Engine::Vector2 _startedPosition;
    bool _hasStartedPosition = false;
    int _firstPage = 0;
    bool _inertia = true;
    Engine::ScrollRect::MovementType _movementType = Engine::ScrollRect::MovementType::Elastic;
    bool _slipping = false;
    bool _isInitialized = false;
    bool _locked = false;
    float _scrollDistance = 0;
    Engine::Tween _move;
};

}  // namespace Kiln::Utility::UI
