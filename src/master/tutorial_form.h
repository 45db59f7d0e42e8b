#pragma once
// One tutorial page; "<channel>" in Description stands for the channel name.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class TutorialForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.TutorialForm";

    int32_t Tutorial = 0;
    int32_t Page = 0;
    std::optional<std::string> Description;
};

}  // namespace Kiln::Entities::Forms
