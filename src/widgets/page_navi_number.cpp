/*
 * Shows page numbers through a second PageNaviNumber, the one on the instantiated layout: the
 * holder keeps it weakly in page and writes into that instance's labels. Create has to come first;
 * without a display the setters do nothing and the text getters return empty strings.
 */
#include "widgets/page_navi_number.h"

#include <string>

#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"

namespace Kiln::Utility::UI {

namespace {
void Show(const Engine::Weak<Engine::Text>& label, int number) {
    if (auto* text = label.Get())
        text->text = std::to_string(number);
}
}  // namespace

void PageNaviNumber::Create(int pageTotal) {
    // A living display is kept with its old numbers, so a caller that creates again sets the total
    // itself, as ScrollPage::Initialize does.
    if (page)
        return;
    const auto layout = Engine::Resources::Load<Engine::Layout>(std::string(NumberPrefabPath));
    if (!layout) {
        Engine::Log::Error("PageNaviNumber: cannot load " + std::string(NumberPrefabPath));
        return;
    }
    Engine::InstantiateOptions options;
    options.parent = &Owner();
    page = Engine::Instantiate(*layout, options).GetComponent<PageNaviNumber>();
    if (auto* display = page.Get()) {
        Show(display->_totalPageText, pageTotal);
        Show(display->_currentPageText, 0);
    }
}

void PageNaviNumber::SetCurrentPage(int currentPage) {
    // Takes an index counted from 0: 2 is shown as 3, and the -1 that ScrollPage passes without
    // pages as 0.
    if (auto* display = page.Get())
        Show(display->_currentPageText, currentPage + 1);
}

void PageNaviNumber::SetTotalPage(int totalPage) {
    if (auto* display = page.Get())
        Show(display->_totalPageText, totalPage);
}

std::string PageNaviNumber::CurrentText() const {
    const auto* display = page.Get();
    const auto* text = display ? display->_currentPageText.Get() : nullptr;
    return text ? text->text.Get() : std::string();
}

std::string PageNaviNumber::TotalText() const {
    const auto* display = page.Get();
    const auto* text = display ? display->_totalPageText.Get() : nullptr;
    return text ? text->text.Get() : std::string();
}

}  // namespace Kiln::Utility::UI
