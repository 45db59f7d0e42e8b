/*
 * Looks up the form type for the record's `type` through ReflectionUtil.
 */
#include "master/asset_info.h"

#include "master/reflection_util.h"

namespace Kiln::Databases {

const Kiln::Entities::Forms::FormType* AssetInfo::Type() const {
    return Kiln::Master::ReflectionUtil::GetType(type);
}

}  // namespace Kiln::Databases
