#pragma once
// Reading and writing a file whole, the way database files, tables, pictures and container
// chunks move between memory and disk. Every part of the program that takes a whole file into
// memory does it through ReadWholeFile.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kadrex::platform {

// How ReadWholeFile finds the file.
enum class ENameCase {
    kExact,  // the path as given
    kAny,    // the path as given, else a name that differs only in letter case
             // (country5.sav for Country5.sav; FindCaseInsensitive)
};

// The whole content of the file at `path`, as bytes (std::vector<uint8_t>) or as text
// (std::string, the bytes unchanged). None when the path is empty, names a folder, or the
// file cannot be opened or read to its end.
template <typename Bytes = std::vector<uint8_t>>
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path,
                                   ENameCase nameCase = ENameCase::kAny);

extern template std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path&,
                                                                  ENameCase);
extern template std::optional<std::string> ReadWholeFile(const std::filesystem::path&, ENameCase);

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

}  // namespace kadrex::platform
