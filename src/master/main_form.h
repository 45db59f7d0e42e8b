#pragma once
// One main-story chapter; Character 0 when it brings none.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class MainForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.MainForm";

    int32_t Level = 0;
    std::optional<std::string> Rank;
    std::optional<std::string> RankName;
    int32_t Character = 0;
    std::optional<std::string> Title;
};

}  // namespace Kiln::Entities::Forms
