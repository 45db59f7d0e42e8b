#pragma once
// The viewer's --param Key=Value pairs as a screen reads its parameters.

#include <string>
#include <utility>
#include <vector>

#include "framework/parameter_dictionary.h"

namespace Kiln::LayoutViewer {

// A key that names a master record type ("ItemForm") with a record id passes that record from
// the master cache, which must be loaded; a number passes as a JSON number does; anything else
// as text ("true" reads as a flag). None, with the reason in `error`, for an id without a record.
Parameters BuildParameters(const std::vector<std::pair<std::string, std::string>>& given,
                           std::string& error);

}  // namespace Kiln::LayoutViewer
