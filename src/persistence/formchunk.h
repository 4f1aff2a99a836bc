#pragma once
// One chunk of a "FORM" container file, the chunk kinds and their tags, and the consumers that
// turn an imported chunk back into a file.
//
// A chunk's kind is its tag's index in a fixed table; a tag not in the table is kind 0.
// Payloads by kind:
//   Country  a 32-bit little-endian country number, then the bytes of its save file
//            (the database export), or a country's binary record image (a record's own export)
//   Club, Player  a record's binary image
//   Badge, Picture  a file name (8-bit text, NUL-terminated), then the bytes of that file
//   Kit      recognised, nothing writes or reads it
//   PersonExtras  the bytes of a database folder's person extras file

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

enum class EChunkKind : uint8_t {
    Unknown = 0,  // tag of four zero bytes, and every tag not in the table
    Country = 1,  // "COUN"
    Club = 2,     // "CLUB"
    Player = 3,   // "PLAY"
    Badge = 4,    // "BADG"
    Kit = 5,      // "KIT " (the fourth character is a blank)
    Picture = 6,  // "PLIM"
    // "PEXT": this program's person extras file of a database folder (databaseio/
    // personextras.h), whole. Readers that do not know the tag take it as Unknown and skip it.
    PersonExtras = 7,
};

using ChunkTag = std::array<uint8_t, 4>;

// The tag written for a kind.
ChunkTag TagOfKind(EChunkKind kind);
// The kind of a tag as read; all four bytes count.
EChunkKind KindOfTag(const ChunkTag& tag);

// A chunk as the container reader hands it out: its kind, the tag as stored (for listings)
// and the unpacked payload, which the chunk owns.
struct CFormChunk {
    EChunkKind kind = EChunkKind::Unknown;
    ChunkTag tag{};
    std::vector<uint8_t> bytes;
};

// Country numbers a country chunk may carry.
inline constexpr uint32_t kFirstChunkCountry = 1;
inline constexpr uint32_t kLastChunkCountry = 206;

// The country number at the head of a country chunk's payload; none when the payload is
// shorter than four bytes or the number is outside 1..206.
std::optional<uint32_t> ChunkCountryNumber(const CFormChunk& chunk);

// The file name at the head of a picture chunk's payload (8-bit text as stored, without its
// NUL); none when the payload holds no NUL.
std::optional<std::string> ChunkFileName(const CFormChunk& chunk);

// The relative path a file name from a container stands for, or none when the name could
// reach outside the folder it is written into: an empty name, one with a NUL, an absolute
// one, one with a ".." component or a drive letter (any ':'). Backslashes are separators, as
// in the game's own names; the 8-bit name becomes UTF-8 for the file system.
std::optional<std::filesystem::path> SafeRelativePath(std::string_view name);

// Writes a country chunk's save file as "<folder>/Country<n>.sav" (an existing file of that
// name in another letter case is the one replaced), without creating folders. False when
// the country number is missing or out of range, the file would be empty, or it cannot be
// written.
bool SaveCountryFile(const CFormChunk& chunk, const std::filesystem::path& folder);

// Writes a picture chunk's file under `folder` by the name it carries, creating folders as
// needed. False when the name is missing or unsafe (SafeRelativePath), the file would be
// empty, or it cannot be written.
bool SaveNamedFile(const CFormChunk& chunk, const std::filesystem::path& folder);

}  // namespace kadrex
