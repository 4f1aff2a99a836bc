#pragma once
// Read access to the game maker's "BIGF" archives: one file holding many named
// members behind a big-endian index. The editor keeps one open, "badges.big",
// for the club badges that are not present as loose files. An archive whose
// whole file is packed is unpacked into a temporary file while it is open.
//
// Layout: "BIGF"; the archive size (little-endian when that equals the file's
// length, else big-endian); the member count (big-endian, signed); the header
// size (big-endian, header plus index); then per member its data offset and
// length (big-endian) and its NUL-terminated name of at most 258 Windows-1252
// characters, with backslashes between folders. Member data that begins
// 0x10 0xFB is one packed block of the codec with a 24-bit size.
//
// The archive shows nothing itself: an operation that fails remembers why in LastMessage(),
// and the caller decides whether and where to show it.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tempfile.h"

namespace kadrex {

// One member as the index describes it.
struct SBigEntry {
    uint32_t offset = 0;          // data offset from the start of the file
    uint32_t length = 0;          // stored data length
    std::string name;             // Windows-1252 bytes as stored, at most 258
    uint32_t unpackedLength = 0;  // the packed size field, for packed members of 8 bytes or more
    uint32_t indexPosition = 0;   // where this entry's index record begins
};

class CVantorBig {
public:
    static constexpr size_t kMaxNameLength = 258;
    static constexpr size_t kMaxMessageLength = 2048;

    CVantorBig() = default;
    CVantorBig(const CVantorBig&) = delete;
    CVantorBig& operator=(const CVantorBig&) = delete;
    ~CVantorBig();  // closes

    // Closes whatever was open, then opens `path` and reads its index. With `readOnly`
    // false the file is held for reading and update when that is allowed, else for
    // reading only (ReadOnly() then says so). A damaged archive is refused: every
    // offset, length and name is checked against the file before it is used. A failed
    // open leaves the archive closed and empty.
    bool Open(const std::filesystem::path& path, bool readOnly);
    // Releases the file and the entries, and deletes the temporary file of a packed archive.
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Number of entries; 0 when closed.
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // True for 0 <= index < GetCount(); on a closed archive notes that it is not open.
    bool IsValidIndex(int index);
    // The entry, or an empty entry for an index out of range.
    const SBigEntry& GetEntry(int index) const;
    // The first member whose name equals `name` ignoring letter case (Windows-1252 letters
    // included); -1 when there is none or `name` is empty. Notes a closed archive.
    int FindIndex(std::string_view name);
    // FindIndex that notes every failure: a closed archive, an empty name, no such member.
    // `operation` names what the caller is doing and appears in no message.
    int FindEntry(std::string_view name, std::string_view operation);
    // Reads member `index` into `data`, replacing its content. With `unpack`, a packed member
    // (beginning 0x10 0xFB) is unpacked; it must unpack to exactly its declared size. On
    // failure `data` is left empty.
    bool ReadEntry(int index, std::vector<uint8_t>& data, bool unpack);
    // FindEntry(name, "export") and ReadEntry; nothing is written to disk.
    bool Export(std::string_view name, std::vector<uint8_t>& data, bool unpack);

    bool ReadOnly() const { return readOnly_; }
    // The file actually read: the temporary file of a packed archive, else the given path.
    const std::filesystem::path& PathRead() const { return pathRead_; }
    // The given path when the archive was packed, else empty.
    const std::filesystem::path& SourcePath() const { return sourcePath_; }
    // Length of the file read (after unpacking).
    uint64_t FileLength() const { return fileLength_; }

    // Why the last of Open, IsValidIndex, FindIndex, FindEntry, ReadEntry and Export failed, as
    // the editor shows it (UTF-8, at most kMaxMessageLength bytes). Each of them starts with
    // it empty, and some failures leave it so (a packed archive that does not unpack, a
    // member that does not read back).
    const std::string& LastMessage() const { return lastMessage_; }

private:
    enum class EOpenResult { kOk, kInvalid, kSilentFailure };

    // Reads the index behind the header from `in`, checking every entry against `length`.
    EOpenResult ReadIndex(std::FILE* in, uint64_t length, int32_t count);
    // Formats string `number` of the string table into LastMessage().
    void Report(int number);
    void Report(int number, std::string_view argument);
    void Remember(std::string text);

    std::FILE* file_ = nullptr;
    bool readOnly_ = true;
    std::vector<SBigEntry> entries_;
    std::filesystem::path pathRead_;
    std::filesystem::path sourcePath_;
    uint64_t fileLength_ = 0;
    std::string lastMessage_;
    platform::CTempFile temp_;
};

}  // namespace kadrex
