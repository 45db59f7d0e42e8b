#pragma once
// One page of a story text, for the story reader and the still viewer. Its layout is loaded
// once and kept for the whole run.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/scene_object.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"

namespace Kiln::Views {

class StillPage final : public Engine::Component {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/Views/Still/StillPagePrefab";

    static void Bind(Engine::ClassBuilder<StillPage>& c) { c.Field("_story", &StillPage::_story); }

    // One page per page number 1 to N (N the number of stories), in order, under `parent`; a
    // number without a story gives an empty page.
    static Engine::Task<std::vector<Engine::Weak<StillPage>>> Create(
        std::map<int, std::string> stories, Engine::SceneObject& parent);
    // None when the page layout cannot be had.
    static Engine::Task<Engine::Weak<StillPage>> Create(Engine::SceneObject& parent,
                                                        std::string story);

    void SetStory(std::string story);

private:
    Engine::Weak<Engine::Text> _story;
};

}  // namespace Kiln::Views
