#pragma once
// A pack file copied into memory at mount, offered to PhysicsFS as its input. PhysicsFS
// duplicates an archive's input for every file it opens; over the copy that costs only a
// cursor, and nothing done to the file afterwards (cut short, rewritten) reaches the game.

#include <filesystem>
#include <string>
#include <string_view>

struct PHYSFS_Io;

namespace Engine::Resources {

// An input that PhysicsFS owns once mounted (and destroys on unmount); none, with the reason in
// `why`, when the file cannot be read or an entry's bytes do not match their CRC.
PHYSFS_Io* OpenPackCopy(const std::filesystem::path& file, std::string& why);

// The first entry of a ZIP's central directory whose stored bytes do not match its CRC, or the
// reason the directory cannot be read; empty when every entry is sound.
std::string FindDamagedEntry(std::string_view zip);

}  // namespace Engine::Resources
