#pragma once
// The base of every master record: an id and the texts kept for the content tools.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kiln::Entities::Forms {

// The class name of a qualified type name: the part after the last point.
constexpr std::string_view ClassNameOf(std::string_view qualifiedName) {
    const size_t point = qualifiedName.rfind('.');
    return point == std::string_view::npos ? qualifiedName : qualifiedName.substr(point + 1);
}

// Marks master data; has no operations.
class IMasterData {
public:
    virtual ~IMasterData() = default;
};

class Form : public IMasterData {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.Form";

    int32_t id = 0;
    std::optional<std::string> displayName;
    std::optional<std::string> crc;
    std::optional<std::string> baseType;

    // "{0}.{1}" or "{0}.{1}.bytes": the class name without namespace and the id, e.g.
    // CharacterForm.12. `typeName` may be qualified or not.
    static std::string GetAssetName(std::string_view typeName, int id, bool ext);
    template <class T>
    static std::string GetAssetName(int id, bool ext) {
        return GetAssetName(T::QualifiedName, id, ext);
    }
    static bool IsValidId(int id) { return id > 0; }
    static bool IsNull(const Form* form) { return form == nullptr; }

    bool IsValid() const { return IsValidId(id); }
};

}  // namespace Kiln::Entities::Forms
