#pragma once
// Loads packaged resources for the game's screens. A resource of another kind than asked for,
// or a missing one, is none; this never fails with an error of its own.

#include <optional>
#include <string>
#include <string_view>

#include "master/database.h"

namespace Kiln::Master {

class ResourceManager {
public:
    virtual ~ResourceManager() = default;

    // The raw bytes of the ".bytes" resource at `resourcePath` ("CharacterForm.12").
    virtual std::optional<std::string> LoadBytes(std::string_view resourcePath) const;
    // The text of the data asset (".json") at `resourcePath`.
    virtual std::optional<std::string> LoadDataText(std::string_view resourcePath) const;
    // The data asset "MasterDatabase"; none, with an error line, when it is missing or unreadable.
    std::optional<Kiln::Databases::Database> LoadDatabase() const;
};

}  // namespace Kiln::Master
