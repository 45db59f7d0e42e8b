/*
 * Adds optional texts to the common Form fields, plus the qualified name from which file names are
 * derived.
 */
#pragma once
// One streamer character.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class CharacterForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.CharacterForm";

    std::optional<std::string> Name;
    std::optional<std::string> FavoriteField;
    std::optional<std::string> Description;
};

}  // namespace Kiln::Entities::Forms
