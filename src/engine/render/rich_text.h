#pragma once
// Rich-text markup: <color=#rrggbb>, <b>, <i> and <size=n>, each closed by its </tag> and
// nestable. Between <noparse> and </noparse> nothing is a tag, so text a player typed can sit
// inside markup and show as typed. A tag that is malformed, unknown or closes nothing open stays in
// the text as it is written, so a stray '<' in a message shows instead of eating the rest.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace Engine {

struct RichStyle {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    bool operator==(const RichStyle&) const = default;
};

struct RichRun {
    std::string text;
    RichStyle style;
    bool operator==(const RichRun&) const = default;
};

// Neighbouring runs of the same style are merged; an empty text gives no run.
std::vector<RichRun> ParseRichText(std::string_view markup);

}  // namespace Engine
