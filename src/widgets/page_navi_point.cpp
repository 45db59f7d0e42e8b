/*
 * Keeps one image per page, made from a layout under the owner, and marks the current page by
 * swapping sprites. Create comes first and builds the points; SetCurrentPoint then moves the
 * highlight by repainting just the remembered index and the new one, so _currentPage has to follow
 * the highlighted point.
 */
#include "widgets/page_navi_point.h"

#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace Kiln::Utility::UI {

void PageNaviPoint::Create(int pageTotal) {
    if (_naviPoints.empty()) {
        CreatePoints(pageTotal);
    } else if (static_cast<int>(_naviPoints.size()) != pageTotal) {
        for (size_t i = 0; i < Owner().ChildCount(); ++i)
            Owner().Child(i).Destroy();
        _naviPoints.clear();
        CreatePoints(pageTotal);
    }
    if (_defaultPagePoint)
        SetPoint(pageTotal);
    // No highlight is painted here; ScrollPage follows up with SetCurrentPoint.
    _currentPage = 0;
}

void PageNaviPoint::CreatePoints(int pageTotal) {
    // A hidden single page leaves the list empty, and the painting methods then have nothing to
    // do.
    if (HidesPoints(pageTotal) || pageTotal <= 0)
        return;
    const auto layout = Engine::Resources::Load<Engine::Layout>(std::string(PointPrefabPath));
    if (!layout) {
        Engine::Log::Error("PageNaviPoint: cannot load " + std::string(PointPrefabPath));
        return;
    }
    Engine::InstantiateOptions options;
    options.parent = &Owner();
    for (int i = 0; i < pageTotal; ++i) {
        Engine::SceneObject& point = Engine::Instantiate(*layout, options);
        _naviPoints.emplace_back(point.GetComponent<Engine::Image>());
    }
}

void PageNaviPoint::SetPoint(int pageTotal) {
    if (HidesPoints(pageTotal))
        return;
    for (size_t i = 0; i < _naviPoints.size(); ++i)
        Paint(static_cast<int>(i), _defaultPagePoint);
}

void PageNaviPoint::SetCurrentPoint(int currentPage) {
    if (_naviPoints.empty())
        return;
    // The old point is reset before the new one is painted, so the highlight survives when both
    // are the same index.
    Paint(_currentPage, _defaultPagePoint);
    Paint(currentPage, _currentPagePoint);
    _currentPage = currentPage;
}

void PageNaviPoint::SetActivePoint(int activePageTotal) {
    for (size_t i = 0; i < _naviPoints.size(); ++i) {
        if (auto* point = _naviPoints[i].Get())
            point->Owner().SetActive(static_cast<int>(i) < activePageTotal);
    }
}

void PageNaviPoint::Paint(int index, const std::shared_ptr<const Engine::Sprite>& sprite) {
    // An index without a point is skipped, so callers need not check the range.
    if (index < 0 || index >= static_cast<int>(_naviPoints.size()))
        return;
    if (auto* point = _naviPoints[static_cast<size_t>(index)].Get())
        point->sprite = sprite;
}

}  // namespace Kiln::Utility::UI
