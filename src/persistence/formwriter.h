#pragma once
// Writes a "FORM" container file: the signature, the total length (little-endian, the 8 header
// bytes included) and the chunks back to back, each a 4-byte tag, the little-endian packed
// length and the payload packed with the chunk packer.
//
// The file is built beside its target and replaces it only at Close, so an export that fails
// or is discarded leaves any previous file of that name whole.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/formchunk.h"
#include "platform/atomicfile.h"

namespace kadrex {

class CFormWriter {
public:
    CFormWriter() = default;
    CFormWriter(const CFormWriter&) = delete;
    CFormWriter& operator=(const CFormWriter&) = delete;
    ~CFormWriter();  // discards a file that was never closed

    // Discards any file still open, then starts the container at `path` with the signature and
    // a length of 0. False for an empty path or when the file cannot be created.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file_.IsOpen(); }

    // Packs `bytes` and appends them as one chunk of `kind`. False when no file is open, the
    // payload is empty, the packed chunk or the file would outgrow their 32-bit length
    // fields, or the write fails.
    bool AddChunk(EChunkKind kind, std::span<const uint8_t> bytes);

    // Packing is most of the cost of a chunk, and it needs no writer: a payload may be packed
    // ahead (on another thread) or once for a payload written several times, then appended.
    // PackPayload gives the packed form, empty for an empty payload or one whose packed form
    // would outgrow a chunk's length field; AddPackedChunk appends such a form as AddChunk
    // appends what it packed.
    static std::vector<uint8_t> PackPayload(std::span<const uint8_t> bytes);
    bool AddPackedChunk(EChunkKind kind, std::span<const uint8_t> packed);

    // Fills a payload: the record writers plug in here (a two-pass binary writer measures,
    // then fills the buffer). False means nothing is to be written.
    using PayloadWriter = std::function<bool(std::vector<uint8_t>& payload)>;
    // Appends the payload `write` produces as one chunk of `kind`; false when it produces
    // none, or as AddChunk.
    bool AddChunk(EChunkKind kind, const PayloadWriter& write);

    // Appends the file at `path` (found case-insensitively) as one chunk of `kind`, its payload
    // being `prefix` as a 32-bit little-endian word followed by the file's bytes: the database
    // export's country chunks, with the country number as prefix. False when the file cannot
    // be read, or as AddChunk.
    bool AddFileChunk(EChunkKind kind, const std::filesystem::path& path, uint32_t prefix);
    // The payload AddFileChunk writes; nullopt when the file cannot be read.
    static std::optional<std::vector<uint8_t>> FilePayload(const std::filesystem::path& path,
                                                           uint32_t prefix);

    // Appends the file at `path` as one picture chunk of `kind`, its payload being `name`
    // (8-bit text), a NUL and the file's bytes. False for a name the reader would refuse
    // (SafeRelativePath), a file that cannot be read, or as AddChunk.
    bool AddNamedFileChunk(EChunkKind kind, std::string_view name,
                           const std::filesystem::path& path);

    // Writes the file's real length into its header and puts the file in place. True when the
    // whole container was written; false when nothing was open or any write failed (the
    // target is then untouched).
    bool Close();

    // Throws an unfinished container away; the target is untouched.
    void Discard();

    // Bytes written so far, header included.
    uint64_t Length() const { return length_; }

private:
    platform::CAtomicFile file_;
    uint64_t length_ = 0;
    bool failed_ = false;
    std::vector<uint8_t> packed_;  // scratch for one packed payload
};

}  // namespace kadrex
