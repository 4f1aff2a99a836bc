#pragma once
// Reads a "FORM" container file chunk by chunk. The file is outside input: every length in it
// is checked against what is really there before anything is allocated or read, and a chunk
// that is damaged or truncated ends the reading (the chunks before it stay good).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "persistence/formchunk.h"

namespace kadrex {

class CFormReader {
public:
    CFormReader() = default;
    CFormReader(const CFormReader&) = delete;
    CFormReader& operator=(const CFormReader&) = delete;
    ~CFormReader();

    // Opens the file at `path` (found case-insensitively) and checks its header: at least 8 bytes,
    // the signature "FORM" and a length field equal to the file's real length. On any failure the
    // reader is left closed (no file, length 0) and the result is false.
    bool Open(const std::filesystem::path& path);
    // The same over bytes in memory, which must stay alive while the reader uses them.
    bool OpenMemory(std::span<const uint8_t> bytes);
    bool IsOpen() const { return open_; }

    // The next chunk, unpacked, or none at the end of the container, when nothing is open, or
    // when the chunk is damaged: its header or payload runs past the end of the file, its
    // length is below 1, its packed header is not a chunk header or declares 0 bytes, or its
    // stream does not unpack to exactly the declared size. After a damaged chunk Damaged() is
    // true and no further chunk is returned.
    std::optional<CFormChunk> NextChunk();

    // True when reading stopped at a damaged chunk rather than at the end.
    bool Damaged() const { return damaged_; }

    // The file's length and the offset of the next chunk (of the damaged one after damage),
    // for progress displays.
    uint64_t Length() const { return length_; }
    uint64_t Offset() const { return offset_; }

    void Close();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool Read(void* into, size_t count);
    bool CheckHeader();

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::span<const uint8_t> memory_;
    bool open_ = false;
    bool damaged_ = false;
    uint64_t length_ = 0;
    uint64_t offset_ = 0;
    std::vector<uint8_t> packed_;  // scratch for one packed payload
};

}  // namespace kadrex
