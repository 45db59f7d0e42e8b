#pragma once
// Picture resource paths from record ids: the id in decimal, zero-padded to a minimum width.

#include <string>

namespace Kiln::Utility {

class IconHelper {
public:
    static std::string ItemPath(int id);
    static std::string CharacterPath(int id);
};

class ImageHelper {
public:
    static std::string CharacterDetailPath(int id);
    static std::string MainPath(int id);
    static std::string DigestPath(int id);
    static std::string RankPath(int id);
};

}  // namespace Kiln::Utility
