#pragma once
// Any record's bytes, written by the format of its actual type.

#include <optional>

#include "master/bytes.h"
#include "master/form.h"

namespace Kiln::Master {

class MessagePackUtil {
public:
    // None for a record of a type without a format of its own.
    static std::optional<Kiln::Entities::Forms::Bytes> ToByteAttary(
        const Kiln::Entities::Forms::Form& instance);
};

}  // namespace Kiln::Master
