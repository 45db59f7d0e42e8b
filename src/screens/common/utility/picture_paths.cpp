/*
 * Joins a fixed folder and file prefix with a padded id; rank badges use two digits, the other
 * pictures three.
 */
#include "screens/common/utility/picture_paths.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Kiln::Utility {

namespace {
// Like the "D3" number format: the sign, then the digits padded to `width`.
std::string Padded(const char* prefix, int id, int width) {
    // Widened first, because the magnitude of the smallest int does not fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(id));
    // The width counts digits only, so a sign comes on top: at width 3, 7 gives 007, -7 gives -007
    // and 1234 stays whole.
    return fmt::format("{}{}{:0{}}", prefix, id < 0 ? "-" : "", magnitude, width);
}
}  // namespace

std::string IconHelper::ItemPath(int id) {
    return Padded("Images/Item/item_", id, 3);
}
std::string IconHelper::CharacterPath(int id) {
    return Padded("Images/Character/Icon/character_", id, 3);
}
std::string ImageHelper::CharacterDetailPath(int id) {
    return Padded("Images/Character/Detail/character_", id, 3);
}
std::string ImageHelper::MainPath(int id) {
    return Padded("Images/Main/main_", id, 3);
}
std::string ImageHelper::DigestPath(int id) {
    return Padded("Images/Digest/digest_", id, 3);
}
std::string ImageHelper::RankPath(int id) {
    return Padded("Images/UI/Common/header/rank-", id, 2);
}

}  // namespace Kiln::Utility
