/*
 * Splits markup into runs of text that each carry one style. ParseRichText scans from left to
 * right for '<', appends the text before it under the style open at that point, then lets Apply
 * change the shared OpenTags. When Apply refuses a tag, only its '<' is taken as text and the scan
 * goes on right after it.
 */
#include "engine/render/rich_text.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

// Colours and sizes are stacks because closing one must bring back the value outside it; bold and
// italic need only a depth. Each kind closes on its own, so after "<b><i></b>" italic is still
// open.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;

    RichStyle Style() const {
        RichStyle style;
        if (!colors.empty())
            style.color = colors.back();
        if (!sizes.empty())
            style.size = sizes.back();
        style.bold = bold > 0;
        style.italic = italic > 0;
        return style;
    }
};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused. Written as !(size > 0), the test
    // also refuses NaN, which from_chars can read.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) {
        return std::nullopt;
    }
    return size;
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty())
        return false;
    stack.pop_back();
    return true;
}

bool Close(int& depth) {
    if (depth == 0)
        return false;
    --depth;
    return true;
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (!value)
        return false;
    stack.push_back(*value);
    return true;
}

// Applies the tag between '<' and '>' to the open tags; false when it is not a tag we know.
bool Apply(std::string_view tag, OpenTags& open) {
    if (tag == "b") {
        ++open.bold;
        return true;
    }
    if (tag == "i") {
        ++open.italic;
        return true;
    }
    if (tag == "/b")
        return Close(open.bold);
    if (tag == "/i")
        return Close(open.italic);
    if (tag == "/color")
        return Pop(open.colors);
    if (tag == "/size")
        return Pop(open.sizes);
    if (tag.starts_with("color="))
        return Push(open.colors, Color::FromHex(Unquote(tag.substr(6))));
    if (tag.starts_with("size="))
        return Push(open.sizes, ParseSize(Unquote(tag.substr(5))));
    return false;
}

void AppendText(std::vector<RichRun>& runs, std::string_view text, const RichStyle& style) {
    if (text.empty())
        return;
    // Merging here means tags that change nothing leave no trace: "a<b></b>b" gives the single run
    // "ab".
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), style});
    }
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view markup) {
    std::vector<RichRun> runs;
    OpenTags open;
    size_t i = 0;
    while (i < markup.size()) {
        const size_t lt = markup.find('<', i);
        if (lt == std::string_view::npos) {
            AppendText(runs, markup.substr(i), open.Style());
            break;
        }
        AppendText(runs, markup.substr(i, lt - i), open.Style());
        // Without a closing tag this falls through to Apply, which does not know "noparse", so the
        // opening tag shows as text and later tags still work.
        if (markup.substr(lt).starts_with(NoParseOpen)) {
            const size_t from = lt + NoParseOpen.size();
            const size_t close = markup.find(NoParseClose, from);
            if (close != std::string_view::npos) {
                AppendText(runs, markup.substr(from, close - from), open.Style());
                i = close + NoParseClose.size();
                continue;
            }
        }
        const size_t gt = markup.find('>', lt + 1);
        const size_t nextLt = markup.find('<', lt + 1);
        // A second '<' before the '>' means the first one opened no tag: in "1 < 2 <b>x</b>" the
        // first '<' is text and <b> still applies. When there is no further '<', nextLt is npos,
        // the largest value, and the comparison is false.
        if (gt == std::string_view::npos || nextLt < gt ||
            !Apply(markup.substr(lt + 1, gt - lt - 1), open)) {
            AppendText(runs, markup.substr(lt, 1), open.Style());
            i = lt + 1;
            continue;
        }
        i = gt + 1;
    }
    return runs;
}

}  // namespace Engine
