#pragma once
// Reading and writing a file whole, the way database files, pictures and container chunks
// move between memory and disk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace kadrex {

// The whole content of the file at `path`, looked up case-insensitively when the exact name
// is missing (country5.sav for Country5.sav). None when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Where to write `path` so that a file or folder already present under another letter case
// is the one replaced: every leading component that exists in another case is taken in
// that case, the rest stays as given.
std::filesystem::path PathForWriting(const std::filesystem::path& path);

// Writes `bytes` as the whole content of the file at `path` (through PathForWriting), replacing
// it atomically: a failed write leaves any previous file whole. Refuses an empty path and an
// empty `bytes`. When the file cannot be created and `createFolders` is set, creates the
// missing folders of the path and tries once more. True when the file was written.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    bool createFolders);

}  // namespace kadrex
