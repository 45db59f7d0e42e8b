#pragma once
// One entry of the master database: a record type and the ids shipped for it, in the order
// that screens list them.

#include <cstdint>
#include <string>
#include <vector>

#include "master/form_type.h"

namespace Kiln::Databases {

class AssetInfo {
public:
    explicit AssetInfo(std::string typeName) : type(std::move(typeName)) {}

    std::string type;  // qualified name, e.g. Kiln.Entities.Forms.CharacterForm

    const std::vector<int32_t>& Ids() const { return _ids; }
    void Ids(std::vector<int32_t> ids) { _ids = std::move(ids); }
    // None when `type` names no record type.
    const Kiln::Entities::Forms::FormType* Type() const;

private:
    std::vector<int32_t> _ids;
};

}  // namespace Kiln::Databases
