#pragma once
// Where a layout file went wrong: the node by its path of names ("HomeController/Bonus"), the
// place inside the node ("Engine.UI.Button.onClick[0].handler"), what is wrong, and the prefab
// whose text holds the mistake when it is not the file read.

#include <string>

namespace Engine {

struct LayoutFailure {
    std::string node;
    std::string where;
    std::string what;
    std::string prefab;

    // "HomeController/Bonus: Engine.UI.Button.onClick[0]: no handler 'OnFly' on the target"
    std::string Describe() const {
        std::string text;
        for (const std::string* part : {&node, &where}) {
            if (!part->empty())
                text += *part + ": ";
        }
        text += what;
        if (!prefab.empty())
            text += " (in prefab " + prefab + ")";
        return text;
    }
};

}  // namespace Engine
