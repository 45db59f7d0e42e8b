/*
 * Holds a diary's texts and the id of its character; the default 0 is not a valid record id.
 */
#pragma once
// One character's diary.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class DiaryForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.DiaryForm";

    int32_t CharacterFormId = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Text1;
    std::optional<std::string> Text2;
};

}  // namespace Kiln::Entities::Forms
