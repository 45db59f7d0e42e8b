/*
 * ParseCommandLine goes through the arguments once, from left to right, over defaults for the two
 * folders given by the caller. It stops at the first mistake and puts the message in `error`; an
 * empty `error` means the options can be used. That a layout was named is checked only after the
 * last argument, since it may stand anywhere among the options.
 */
#include "layout-viewer/viewer_options.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace Kiln::LayoutViewer {

namespace {

// "750x1334" gives w = 750 and h = 1334. `size` may already be overwritten when this returns
// false, as with "0x50", so the caller must not go on with it.
bool ParseSize(const std::string& text, Engine::SizeI& size) {
    return std::sscanf(text.c_str(), "%dx%d", &size.w, &size.h) == 2 && size.w > 0 && size.h > 0;
}

// "Key=Value"; the value may be empty, the key may not.
bool ParseParameter(const std::string& text, std::pair<std::string, std::string>& parameter) {
    // Splits at the first '=', so a value may contain more of them: "Name=a=b" gives "Name" and
    // "a=b". "Name=" passes with an empty value, "=3" is refused.
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return false;
    parameter = {text.substr(0, equals), text.substr(equals + 1)};
    return true;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments,
                             std::filesystem::path assets, std::filesystem::path layouts) {
    ParseResult result;
    Options& options = result.options;
    options.assets = std::move(assets);
    options.layouts = std::move(layouts);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // Must come before the check for a value, which would otherwise reject a final --help.
        // Returning at once also skips the demand for a layout, though a mistake further left is
        // still reported first.
        if (arg == "--help") {
            options.help = true;
            return result;
        }
        // Lets the branches below read `arguments[++i]` without a bounds check. The next argument
        // is taken as it stands, even when it begins with "--".
        if (arg.starts_with("--") && !hasValue) {
            result.error = fmt::format("{} needs a value", arg);
            return result;
        }
        if (arg == "--assets") {
            options.assets = arguments[++i];
        } else if (arg == "--layouts") {
            options.layouts = arguments[++i];
        } else if (arg == "--save") {
            options.save = arguments[++i];
        } else if (arg == "--param") {
            std::pair<std::string, std::string> parameter;
            if (!ParseParameter(arguments[++i], parameter)) {
                // `i` already points at the value here, because the condition above advanced it;
                // `arg` still refers to the option's name.
                result.error = fmt::format("--param wants Key=Value, not '{}'", arguments[i]);
                return result;
            }
            // Repeated parameters add up in the order given, while for the other options the last
            // value wins.
            options.parameters.push_back(std::move(parameter));
        } else if (arg == "--size") {
            if (!ParseSize(arguments[++i], options.windowSize)) {
                result.error = fmt::format("--size wants WxH, not '{}'", arguments[i]);
                return result;
            }
        } else if (arg == "--screenshot") {
            options.screenshot = arguments[++i];
        } else if (arg == "--seconds") {
            options.seconds = std::atof(arguments[++i].c_str());
        } else if (!arg.starts_with("--") && options.layout.empty()) {
            // Only the first bare argument is the layout; a second one falls through to the error
            // below.
            options.layout = arg;
        } else {
            result.error = fmt::format("unknown argument '{}'", arg);
            return result;
        }
    }
    if (options.layout.empty())
        result.error = "no layout given";
    return result;
}

// Written by hand, so a new option in ParseCommandLine needs its line here as well. The text ends
// with a newline and can be printed as it is.
std::string UsageText() {
    return "usage: kiln-layout-viewer [--help] [--assets DIR] [--layouts DIR] [--save FILE]\n"
           "                          [--param Key=Value]... [--size WxH] [--seconds N]\n"
           "                          [--screenshot FILE] LAYOUT\n"
           "Shows the layout at a resource path (Prefabs/Main/HomeController) in a window and\n"
           "shows it again whenever a layout, picture, the theme or the save changes on disk.\n"
           "--screenshot draws it offscreen instead (no display needed), writes a PNG and exits.\n"
           "A --param whose key names a master record type (ItemForm=3) passes that record.\n";
}

}  // namespace Kiln::LayoutViewer
