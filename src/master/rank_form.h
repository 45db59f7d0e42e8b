#pragma once
// One level; its id is the level.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class RankForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.RankForm";

    int32_t Correction = 0;
    int64_t TotalExperiencePoint = 0;
};

}  // namespace Kiln::Entities::Forms
