#pragma once
// The content tools' configuration asset "MasterConfig".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kiln::Master {

class Config {
public:
    static constexpr std::string_view ConfigPath = "Assets/Kiln/Master/Editor/Resources";
    static constexpr std::string_view DataPath = "Assets/Kiln/Master/Editor/Data";
    static constexpr std::string_view BasePath = "Assets/Kiln/Master/Generated/Forms/Resources";

    // One switch per registered name, kept for the tools.
    std::vector<bool> toggleregistedNames;

    static std::string GetResourcePath() { return "MasterConfig"; }
    static std::string GetAssetPath();
    // Whether the content project holds the asset (GetAssetPath() with ".asset").
    static bool Exists();
    // The packaged "MasterConfig" data asset; none when there is none or it cannot be read.
    static std::optional<Config> Load();
};

}  // namespace Kiln::Master
