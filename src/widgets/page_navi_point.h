#pragma once
// One point per page under its object, the current page's point highlighted. By default a
// single page shows no point.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Kiln::Utility::UI {

class PageNaviPoint final : public Engine::Component {
public:
    static constexpr std::string_view PointPrefabPath = "Prefabs/Common/PageNaviPoint";

    static void Bind(Engine::ClassBuilder<PageNaviPoint>& c) {
        c.Field("_currentPagePoint", &PageNaviPoint::_currentPagePoint)
            .Field("_defaultPagePoint", &PageNaviPoint::_defaultPagePoint)
            .Field("displayIfSinglePage", &PageNaviPoint::displayIfSinglePage);
    }

    // True: a single page shows no point (the name is kept from the layouts that set it).
    bool displayIfSinglePage = true;

    void Create(int pageTotal);
    void SetPoint(int pageTotal);
    void SetCurrentPoint(int currentPage);
    void SetActivePoint(int activePageTotal);

    const std::vector<Engine::Weak<Engine::Image>>& Points() const { return _naviPoints; }
    int CurrentPoint() const { return _currentPage; }

private:
    bool HidesPoints(int pageTotal) const { return pageTotal == 1 && displayIfSinglePage; }
    void CreatePoints(int pageTotal);
    void Paint(int index, const std::shared_ptr<const Engine::Sprite>& sprite);

    std::shared_ptr<const Engine::Sprite> _currentPagePoint;
    std::shared_ptr<const Engine::Sprite> _defaultPagePoint;
    std::vector<Engine::Weak<Engine::Image>> _naviPoints;
    int _currentPage = 0;
};

}  // namespace Kiln::Utility::UI
