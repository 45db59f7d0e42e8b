#pragma once
// Record types by qualified name ("Kiln.Entities.Forms.CharacterForm").

#include <span>
#include <string_view>

#include "master/form_type.h"

namespace Kiln::Master {

class ReflectionUtil {
public:
    // None for a name that is no record type.
    static const Kiln::Entities::Forms::FormType* GetType(std::string_view typeName);
    // Form and every record type, each once.
    static std::span<const Kiln::Entities::Forms::FormType> AllTypes();
};

}  // namespace Kiln::Master
