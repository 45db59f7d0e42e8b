#pragma once
// One item of the shop and the studio.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class ItemForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.ItemForm";

    std::optional<std::string> Name;
    std::optional<std::string> Description;
    int32_t Price = 0;
    std::optional<std::string> Reviewer;
    std::optional<std::string> Review;
};

}  // namespace Kiln::Entities::Forms
