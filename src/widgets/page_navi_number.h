#pragma once
// The current page and the page total as two numbers. The component under a pager creates the
// display from its layout once and passes the numbers on to it; pages are shown from 1.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Utility::UI {

class PageNaviNumber final : public Engine::Component {
public:
    static constexpr std::string_view NumberPrefabPath = "Prefabs/Common/PageNaviNumber";

    static void Bind(Engine::ClassBuilder<PageNaviNumber>& c) {
        // The pager's holder binds no texts; the number prefab it makes binds both.
        c.Field("_currentPageText", &PageNaviNumber::_currentPageText)
            .Optional()
            .Field("_totalPageText", &PageNaviNumber::_totalPageText)
            .Optional();
    }

    void Create(int pageTotal);
    void SetCurrentPage(int currentPage);
    void SetTotalPage(int totalPage);

    // The created display; none before Create.
    PageNaviNumber* Display() const { return page.Get(); }
    std::string CurrentText() const;
    std::string TotalText() const;

private:
    Engine::Weak<Engine::Text> _currentPageText;
    Engine::Weak<Engine::Text> _totalPageText;
    Engine::Weak<PageNaviNumber> page;
};

}  // namespace Kiln::Utility::UI
