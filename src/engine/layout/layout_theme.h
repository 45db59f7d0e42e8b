#pragma once
// The theme: named colours and named styles (a class and field values) that every layout may
// use, in one file, content/layouts/Theme.json (format: docs/layouts.md).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/layout/layout_failure.h"

namespace Engine {

class LayoutTheme {
public:
    static constexpr std::string_view File = "Theme.json";

    struct Style {
        std::string className;
        nlohmann::json fields;
    };

    // None, with the failure, when the text is not a theme file.
    static std::optional<LayoutTheme> Read(std::string_view text, LayoutFailure& failure);

    // The colour named "$Ink" (name without the "$"); none when the theme has no such colour.
    std::optional<std::string> Colour(std::string_view name) const;
    const Style* FindStyle(std::string_view name) const;

private:
    nlohmann::json _colours;
    std::map<std::string, Style, std::less<>> _styles;
};

}  // namespace Engine
