/*
 * Formats record names such as ItemForm.7, or ItemForm.7.bytes with ext, dropping any namespace
 * first.
 */
#include "master/form.h"

#include <fmt/format.h>

namespace Kiln::Entities::Forms {

std::string Form::GetAssetName(std::string_view typeName, int id, bool ext) {
    return ext ? fmt::format("{0}.{1}.bytes", ClassNameOf(typeName), id)
               : fmt::format("{0}.{1}", ClassNameOf(typeName), id);
}

}  // namespace Kiln::Entities::Forms
