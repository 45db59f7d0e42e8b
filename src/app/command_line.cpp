#include "app/command_line.h"

namespace Kiln::App {

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            result.options.help = true;
        } else if (argument == "--version") {
            result.options.version = true;
        } else if (argument == "--data-dir") {
            if (auto folder = value()) result.options.dataDir = *folder;
        } else {
            result.error = "unknown option " + argument;
        }
        if (!result.error.empty()) break;
    }
    return result;
}

std::string UsageText() {
    return "Usage: kiln [options]\n"
           "\n"
           "Kiln, an idle game about a small agency of monster streamers.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR   keep the saves in DIR (default $KILN_DATA_DIR, else\n"
           "                   $XDG_DATA_HOME/kiln, else ~/.local/share/kiln)\n"
           "  --help           show this text\n"
           "  --version        show the version\n";
}

}  // namespace Kiln::App
