#pragma once
// A master record type known by name, as the registry and the tools refer to it.

#include <string_view>

#include "master/form.h"

namespace Kiln::Entities::Forms {

struct FormType {
    std::string_view QualifiedName;
    std::string_view ClassName;
};

template <class T>
constexpr FormType FormTypeOf() {
    return {T::QualifiedName, ClassNameOf(T::QualifiedName)};
}

}  // namespace Kiln::Entities::Forms
