#pragma once
// Writes the record files and the registry of checked content into the assets folder.

#include <filesystem>

#include "content_set.h"

namespace KilnMaster {

// Fills every record's crc: the MD5 of the record's file bytes written with crc absent.
void FillChecksums(ContentSet& content);

// One "<Type>.<id>.bytes" per record and MasterDatabase.json, all at the root of `assets`.
// Files whose bytes are unchanged are left alone; record files of the ten types that the content
// no longer has are removed. False, with a line on standard error, when a file cannot be written.
bool WriteContent(const ContentSet& content, const std::filesystem::path& assets);

}  // namespace KilnMaster
