/*
 * Locates and reads the tools' configuration. Exists looks at the content project's file, while
 * Load goes through the resource lookup, so one can succeed without the other. Load returns either
 * a complete list of switches or none.
 */
#include "master/config.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "master/path_combine.h"

namespace Kiln::Master {

std::string Config::GetAssetPath() {
    return PathCombine(std::string(ConfigPath)).Append(GetResourcePath()).ToString();
}

bool Config::Exists() {
    std::error_code error;
    // The error-code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(GetAssetPath() + ".asset", error);
}

std::optional<Config> Config::Load() {
    const auto path =
        Engine::Resources::FindResource(GetResourcePath(), Engine::Resources::ResourceKind::Data);
    if (!path)
        return std::nullopt;
    const auto text = Engine::Resources::ReadFile(*path);
    if (!text)
        return std::nullopt;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    const auto names = document.is_object() ? document.find("toggleregistedNames") : document.end();
    // The type tests come before names is dereferenced, since for a document that is not an object
    // it is only an end iterator.
    if (document.is_discarded() || !document.is_object() || names == document.end() ||
        !names->is_array()) {
        Engine::Log::Error("MasterConfig: there is no \"toggleregistedNames\" list");
        return std::nullopt;
    }
    Config config;
    for (const auto& toggle : *names) {
        // One wrong element rejects the whole list; the numbers 0 and 1 do not count as switches.
        if (!toggle.is_boolean()) {
            Engine::Log::Error("MasterConfig: a switch is not true or false");
            return std::nullopt;
        }
        config.toggleregistedNames.push_back(toggle.get<bool>());
    }
    return config;
}

}  // namespace Kiln::Master
