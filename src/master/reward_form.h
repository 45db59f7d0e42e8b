#pragma once
// The coefficients of one character-and-item pair; Goodness (1 to 3) picks the result message.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class RewardForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.RewardForm";

    int32_t Character = 0;
    int32_t Item = 0;
    int32_t FirstExperiencePoint = 0;
    int32_t FirstCoin = 0;
    int32_t ExperiencePoint = 0;
    int32_t Coin = 0;
    int32_t Goodness = 0;
};

}  // namespace Kiln::Entities::Forms
