#pragma once
// One page of a main-story chapter.

#include "master/form.h"

namespace Kiln::Entities::Forms {

class MainStoryForm final : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.MainStoryForm";

    int32_t Main = 0;
    int32_t Page = 0;
    std::optional<std::string> Story;
};

}  // namespace Kiln::Entities::Forms
