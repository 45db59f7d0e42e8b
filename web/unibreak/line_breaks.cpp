// The browser build's line-break opportunities, behind libunibreak's own interface (Debian's
// header), because the library's source cannot be had from the archive this build uses.
// A reduced form of the Unicode rules that covers the game's texts: mandatory breaks after line
// feeds, breaks after spaces, around ideographs, kana and full-width forms, and after a hyphen
// between letters; none inside a run of letters or digits, before closing punctuation or after
// opening punctuation. The caller applies the Japanese rules (kinsoku) on top, as it does on
// the library's answers.
#include <linebreak.h>

namespace {

bool IsMandatory(utf32_t c) {
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

bool IsSpace(utf32_t c) {
    return c == 0x20 || c == 0x09 || c == 0x3000;
}

// Ideographs, kana, CJK symbols and full-width forms: a line may end on either side of one.
bool IsIdeographic(utf32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsClosing(utf32_t c) {
    return c == ')' || c == ']' || c == '}' || c == '!' || c == '?' || c == ',' || c == '.' ||
           c == ':' || c == ';' || c == '%';
}

bool IsOpening(utf32_t c) {
    return c == '(' || c == '[' || c == '{';
}

bool IsLetter(utf32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char BreakBetween(utf32_t before, utf32_t after) {
    if (before == 0x0D)
        return after == 0x0A ? LINEBREAK_NOBREAK : LINEBREAK_MUSTBREAK;
    if (IsMandatory(before))
        return LINEBREAK_MUSTBREAK;
    if (IsMandatory(after) || IsSpace(after) || IsClosing(after) || IsOpening(before))
        return LINEBREAK_NOBREAK;
    if (IsSpace(before) || IsIdeographic(before) || IsIdeographic(after))
        return LINEBREAK_ALLOWBREAK;
    if (before == '-' && IsLetter(after))
        return LINEBREAK_ALLOWBREAK;
    return LINEBREAK_NOBREAK;
}

}  // namespace

extern "C" {

const int linebreak_version = LINEBREAK_VERSION;

void init_linebreak(void) {}

void set_linebreaks_utf32(const utf32_t* s, size_t len, const char* /*lang*/, char* brks) {
    if (len == 0)
        return;
    for (size_t i = 0; i + 1 < len; ++i)
        brks[i] = BreakBetween(s[i], s[i + 1]);
    brks[len - 1] = LINEBREAK_MUSTBREAK;
}

}  // extern "C"
