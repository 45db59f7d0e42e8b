#pragma once
// A special character-and-item pair with a story and a waiting time (seconds) of its own.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class DigestForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.DigestForm";

    int32_t Character = 0;
    int32_t Item = 0;
    std::optional<std::string> Title;
    int32_t WaitTime = 0;
};

}  // namespace Kiln::Entities::Forms
