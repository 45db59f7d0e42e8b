#pragma once
// A pack file mapped into memory, offered to PhysicsFS as its input. PhysicsFS duplicates an
// archive's input for every file it opens; over the plain file that costs an open, a seek and a
// close per read, over the mapping only a cursor.

#include <filesystem>
#include <string>

struct PHYSFS_Io;

namespace Engine::Resources {

// An input that PhysicsFS owns once mounted (and destroys on unmount); none, with the reason in
// `why`, when the file cannot be mapped.
PHYSFS_Io* OpenMappedPack(const std::filesystem::path& file, std::string& why);

}  // namespace Engine::Resources
