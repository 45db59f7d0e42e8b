/*
 * Builds a screen with a pager out of generated layout text and lets tests drive it by pointer and
 * by time. MakePager fills in the text, parses and instantiates it, hooks the two counters to the
 * pager's events and runs the first frames. The other helpers work on the pager it stored, so it
 * has to be called before them. What they report is read from the live objects.
 */
#include "pager_fixture.h"

#include <fmt/format.h>

#include "engine/layout/layout_instantiator.h"
#include "engine/layout/layout_resource.h"
#include "engine/log/log.h"
#include "widgets/widget_classes.h"

namespace KilnTest {

namespace {

// Inactive pages come first and the numbering runs through both kinds: with one inactive and two
// active pages, Page0 is inactive, Page1 and Page2 active. Doubled braces are literal ones for the
// formatter. Paths such as "../Left" start at View and lead to its siblings.
std::string PagerLayout(int pages, int startPage, int inactive) {
    std::string children;
    for (int i = 0; i < inactive + pages; ++i) {
        children += fmt::format(
            R"({}{{"name": "Page{}", "active": {}, "rect": {{"size": [600, 400]}},
                "components": [{{"class": "Engine.UI.Image"}}]}})",
            i == 0 ? "" : ",", i, i < inactive ? "false" : "true");
    }
    return fmt::format(R"({{"kind": "layout", "root": {{
      "name": "Screen",
      "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
      "components": [{{"class": "Engine.UI.Canvas"}}, {{"class": "Engine.UI.GraphicRaycaster"}}],
      "children": [
        {{"name": "View",
          "rect": {{"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [75, 400], "size": [600, 400]}},
          "components": [
            {{"class": "Engine.UI.Image"}},
            {{"class": "Engine.UI.RectMask"}},
            {{"class": "Engine.UI.ScrollRect", "fields": {{"content": "Content", "vertical": false}}}},
            {{"class": "Kiln.Utility.UI.ScrollPage", "fields": {{
              "_content": "Content", "_page": {}, "_pageLeft": "../Left", "_pageRight": "../Right",
              "_pageNaviPoint": "../Points", "_pageNaviNumber": "../Number"}}}}],
          "children": [
            {{"name": "Content",
              "rect": {{"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [600, 0]}},
              "components": [{{"class": "Engine.UI.HorizontalLayoutGroup", "fields": {{"spacing": 20}}}}],
              "children": [{}]}}]}},
        {{"name": "Left", "rect": {{"position": [-300, 0], "size": [80, 80]}},
          "components": [{{"class": "Engine.UI.Image"}}, {{"class": "Engine.UI.Button"}}]}},
        {{"name": "Right", "rect": {{"position": [300, 0], "size": [80, 80]}},
          "components": [{{"class": "Engine.UI.Image"}}, {{"class": "Engine.UI.Button"}}]}},
        {{"name": "Points", "rect": {{"position": [0, -300], "size": [300, 30]}},
          "components": [{{"class": "Kiln.Utility.UI.PageNaviPoint"}}]}},
        {{"name": "Number", "rect": {{"position": [0, -360], "size": [200, 40]}},
          "components": [{{"class": "Kiln.Utility.UI.PageNaviNumber"}}]}}
      ]}}}})",
                       startPage, children);
}

}  // namespace

void PagerFixture::SetUp() {
    UiFixture::SetUp();
    Engine::Log::SetStderrEnabled(false);
    // The layout names widget classes, so they must be registered before one is instantiated.
    Kiln::Utility::UI::RegisterWidgetClasses();
    // Drops whatever was mounted before, so that resources come only from the folder below. If
    // that mount fails, the fatal assertion keeps the test body from running.
    Engine::Resources::UnmountAll();
    ASSERT_TRUE(Engine::Resources::MountFolder(KILN_TEST_SOURCE_DIR "/content/layouts"));
}

void PagerFixture::TearDown() {
    // The objects go before the resources are unmounted.
    UiFixture::TearDown();
    Engine::Resources::UnmountAll();
}

Kiln::Utility::UI::ScrollPage& PagerFixture::MakePager(int pages, int startPage, int inactive) {
    // A test may call this repeatedly. The old pager is destroyed and both counters start again at
    // zero.
    world.Reset();
    willChange = changed = 0;
    const auto layout = Engine::ResourceType<Engine::Layout>::Parse(
        PagerLayout(pages, startPage, inactive), "pager.json");
    EXPECT_TRUE(layout);
    Engine::SceneObject& screen = Engine::Instantiate(*layout);
    pager = screen.Find("View")->GetComponent<Kiln::Utility::UI::ScrollPage>();
    // The listeners are added before the first frame, so events raised while the pager starts up
    // are counted too.
    pager->onWillChangePage.AddListener([this] { ++willChange; });
    pager->onChangedPage.AddListener([this] { ++changed; });
    Frame();
    Frame();
    return *pager;
}

Engine::SceneObject& PagerFixture::AddPage() {
    // No frame is run here; the caller runs one before expecting the pager to react.
    Engine::SceneObject& page = Box(*pager->Content(), "Added", 0, 0, PageWidth, 400);
    page.AddComponent<Engine::Image>();
    return page;
}

float PagerFixture::ContentX() const {
    return pager->Content()->Rect().anchoredPosition->x;
}

void PagerFixture::RunSeconds(double seconds) {
    // Part of a frame counts as a whole one: 0.02 s runs two frames, and zero or less runs none.
    for (double t = 0; t < seconds; t += FrameTime)
        Frame();
}

void PagerFixture::Drag(float dx, int frames) {
    // This is the centre of View, which covers x 75 to 675 and y 400 to 800.
    const Engine::Vector2 start{375, 600};
    Press(start);
    // Counting from 1 makes the last move reach the full distance. With dx -300 over 3 frames the
    // pointer goes to 275, 175 and 75, then lets go at 75; press and release add a frame each.
    for (int i = 1; i <= frames; ++i)
        MoveTo({start.x + dx * static_cast<float>(i) / static_cast<float>(frames), start.y});
    Release({start.x + dx, start.y});
}

bool PagerFixture::LeftShown() const {
    return pager->PrevButton()->Owner().ActiveSelf();
}

bool PagerFixture::RightShown() const {
    return pager->NextButton()->Owner().ActiveSelf();
}

std::string PagerFixture::ShownNumber() const {
    auto* number =
        pager->Owner().Find("../Number")->GetComponent<Kiln::Utility::UI::PageNaviNumber>();
    return number->CurrentText() + "/" + number->TotalText();
}

int PagerFixture::Points() const {
    auto* points =
        pager->Owner().Find("../Points")->GetComponent<Kiln::Utility::UI::PageNaviPoint>();
    int active = 0;
    // Empty entries, inactive points and points already being destroyed may still be in the list,
    // so each is ruled out before counting.
    for (const auto& point : points->Points())
        active += point && point->Owner().ActiveSelf() && !point->Owner().IsDestroying();
    return active;
}

}  // namespace KilnTest
