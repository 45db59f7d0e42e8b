/*
 * Builds story pages from one shared layout, either a single page or a numbered run of them. The
 * run is made one page at a time, each awaited before the next, so the pages arrive under the
 * parent in order. Both ways hold the parent weakly, because it may be destroyed while a layout is
 * loading.
 */
#include "screens/common/views/still_page.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "screens/common/views/cached_layout.h"

namespace Kiln::Views {

namespace {
CachedLayout& PageLayout() {
    static CachedLayout layout{std::string(StillPage::PrefabPath)};
    return layout;
}
}  // namespace

Engine::Task<std::vector<Engine::Weak<StillPage>>> StillPage::Create(
    std::map<int, std::string> stories, Engine::SceneObject& parent) {
    std::vector<Engine::Weak<StillPage>> pages;
    Engine::Weak<Engine::SceneObject> owner = &parent;
    const int count = static_cast<int>(stories.size());
    // Keys are expected to run from 1 without gaps: with keys 1 and 3 the count is 2, so page 2
    // comes out empty. If the parent goes, the pages made so far are returned.
    for (int number = 1; number <= count && owner; ++number) {
        const auto found = stories.find(number);
        if (found == stories.end())
            Engine::Log::Warning(fmt::format("StillPage: no story for page {}", number));
        // Named, not a temporary inside the co_await: built with GCC 12, the temporary's text was
        // freed while the page's label still held it.
        std::string story = found == stories.end() ? std::string() : found->second;
        auto page = co_await Create(*owner, std::move(story));
        pages.push_back(page);
    }
    co_return pages;
}

Engine::Task<Engine::Weak<StillPage>> StillPage::Create(Engine::SceneObject& parent,
                                                        std::string story) {
    Engine::Weak<Engine::SceneObject> owner = &parent;
    const bool loaded = co_await PageLayout().EnsureLoaded();
    // The parent is checked after the wait, since it may have gone meanwhile.
    if (!loaded || !owner) {
        Engine::Log::Error("StillPage: cannot load " + std::string(PrefabPath));
        co_return nullptr;
    }
    Engine::Weak<StillPage> page = PageLayout().Instantiate(*owner)->GetComponent<StillPage>();
    if (page)
        page->SetStory(std::move(story));
    co_return page;
}

void StillPage::SetStory(std::string story) {
    _story->text = std::move(story);
}

}  // namespace Kiln::Views
