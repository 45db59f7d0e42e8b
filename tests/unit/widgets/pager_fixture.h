#pragma once
// A pager of a few pages, 600 wide with 20 between them, read from a layout as a screen's
// would be, with its page buttons, page points and page number; the shipped navi layouts are
// mounted. Pointer helpers come from the UI fixture.

#include <string>

#include "../ui/ui_fixture.h"
#include "engine/assets/resources.h"
#include "widgets/scroll_page.h"

namespace KilnTest {

class PagerFixture : public UiFixture {
protected:
    static constexpr float PageWidth = 600;
    static constexpr float Spacing = 20;
    static constexpr float PageStep = PageWidth + Spacing;

    void SetUp() override;
    void TearDown() override;

    // A new pager with `pages` active pages (after `inactive` inactive ones), initialised as on
    // its first frames.
    Kiln::Utility::UI::ScrollPage& MakePager(int pages, int startPage = 0, int inactive = 0);
    Engine::SceneObject& AddPage();
    float ContentX() const;
    void RunSeconds(double seconds);
    // Presses the pager, moves by `dx` evenly over `frames` frames and lets go.
    void Drag(float dx, int frames);
    bool LeftShown() const;
    bool RightShown() const;
    std::string ShownNumber() const;
    int Points() const;

    Kiln::Utility::UI::ScrollPage* pager = nullptr;
    int willChange = 0;
    int changed = 0;
};

}  // namespace KilnTest
