/*
 * Switches the shared strip and its menu button on and off separately, and answers questions about
 * its state.
 */
#include "screens/shell/header.h"

#include "screens/common/utility/rank_helper.h"

namespace Kiln::Views {

void Header::Show() {
    _wrapper->SetActive(true);
}

void Header::Hide() {
    _wrapper->SetActive(false);
}

void Header::ShowMenu() {
    _menu->Owner().SetActive(true);
}

void Header::HideMenu() {
    _menu->Owner().SetActive(false);
}

// Without an experience view the name is that of rank 0.
std::string Header::Rank() const {
    const auto* view = _experiencePoint.Get();
    return Kiln::Utility::RankHelper::GetRankName(view ? view->Rank() : 0);
}

bool Header::IsShown() const {
    const auto* wrapper = _wrapper.Get();
    return wrapper && wrapper->ActiveSelf();
}

}  // namespace Kiln::Views
