/*
 * Turns the theme's JSON text into checked lookup tables for colours and styles. Read stops at the
 * first problem, fills the caller's failure with the key path and returns none, so a theme is
 * handed out whole or not at all. Colour and FindStyle then look names up without checking types
 * again.
 */
#include "engine/layout/layout_theme.h"

namespace Engine {

using nlohmann::json;

std::optional<LayoutTheme> LayoutTheme::Read(std::string_view text, LayoutFailure& failure) {
    const auto fail = [&failure](std::string where, std::string what) {
        failure = LayoutFailure{"", std::move(where), std::move(what), std::string(File)};
        return std::nullopt;
    };
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails as
    // a wrong kind.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object() || document.value("kind", json()) != "theme")
        return fail("kind", "the theme file is not of kind \"theme\"");
    for (const auto& [key, value] : document.items()) {
        if (key != "kind" && key != "colors" && key != "styles")
            return fail(key, "unknown key");
    }
    LayoutTheme theme;
    // A missing section counts as an empty object, so a theme may leave out colours or styles.
    theme._colours = document.value("colors", json::object());
    if (!theme._colours.is_object())
        return fail("colors", "expected an object of colours");
    for (const auto& [name, colour] : theme._colours.items()) {
        if (!colour.is_string())
            return fail("colors." + name, "expected a colour text");
    }
    const json styles = document.value("styles", json::object());
    if (!styles.is_object())
        return fail("styles", "expected an object of styles");
    for (const auto& [name, style] : styles.items()) {
        // Size 2 with both keys present rules out extras: a style with "class", "fields" and a
        // third key has size 3 and is refused.
        const bool valid = style.is_object() && style.size() == 2 && style.contains("class") &&
                           style["class"].is_string() && style.contains("fields") &&
                           style["fields"].is_object();
        if (!valid)
            return fail("styles." + name, "expected {\"class\": ..., \"fields\": {...}}");
        theme._styles[name] = Style{style["class"].get<std::string>(), style["fields"]};
    }
    return theme;
}

std::optional<std::string> LayoutTheme::Colour(std::string_view name) const {
    const auto found = _colours.find(name);
    if (found == _colours.end())
        return std::nullopt;
    // The get cannot meet a non-string here, because Read refused such colours.
    return found->get<std::string>();
}

const LayoutTheme::Style* LayoutTheme::FindStyle(std::string_view name) const {
    const auto found = _styles.find(name);
    return found == _styles.end() ? nullptr : &found->second;
}

}  // namespace Engine
