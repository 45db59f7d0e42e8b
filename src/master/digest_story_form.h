#pragma once
// One page of a digest.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class DigestStoryForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.DigestStoryForm";

    int32_t Digest = 0;
    int32_t Page = 0;
    std::optional<std::string> Story;
};

}  // namespace Kiln::Entities::Forms
