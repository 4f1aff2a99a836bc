#pragma once
// The binary record stream. Every binary writer runs twice over the same stream: first with
// no buffer, when each primitive only counts its bytes (measuring), then with a buffer of
// exactly the counted size, when each primitive stores its bytes and advances the write
// position (writing). All integers are stored little-endian.
//
//   stream.Reset();
//   WriteRecords(stream);            // measuring
//   stream.Allocate();               // or OpenFile(path)
//   WriteRecords(stream);            // writing, same calls, same arguments
//   use stream.Bytes();              // or Flush(); Close();
//
// The writing pass can never store past the buffer: a primitive whose bytes do not fit is
// refused as a whole and marks the stream overrun, and an overrun or short stream is never
// flushed to its file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/endian.h"

namespace kadrex {

namespace platform {
class CAtomicFile;
}

class CMemStream {
public:
    CMemStream();
    ~CMemStream();
    CMemStream(const CMemStream&) = delete;
    CMemStream& operator=(const CMemStream&) = delete;
    CMemStream(CMemStream&&) noexcept;
    CMemStream& operator=(CMemStream&&) noexcept;

    // Back to an empty measuring stream: size and position 0, no buffer, an open file is
    // discarded (its target stays as it was), the overrun mark cleared.
    void Reset();
    // Ends the measuring pass: creates a zeroed buffer of exactly Size() bytes and starts
    // writing at position 0. False when the measuring pass overran or memory is short.
    bool Allocate();
    // Like Allocate, and prepares `path` to receive the bytes on Flush. Requires Size() >= 1.
    // An existing file whose name differs from `path` only in letter case is the one
    // replaced. The file is written beside its target and renamed over it by Flush, so the
    // target is untouched until then. On failure the buffer is freed and false returned.
    bool OpenFile(const std::filesystem::path& path);
    // Writes the whole buffer to the file opened by OpenFile and puts it in place. False,
    // leaving the target untouched, when no file is open, when the writing pass overran or
    // did not fill exactly Size() bytes, or when the disk refused the bytes.
    bool Flush();
    // Discards the file if it was not flushed, and frees the buffer.
    void Close();
    // Frees only the buffer; the stream measures again and Size() is kept.
    void Free();

    // The number of bytes counted by the measuring pass (and the size of the buffer).
    uint32_t Size() const { return size_; }
    // The buffer; nullptr while measuring.
    const uint8_t* Data() const { return writing_ ? buffer_.data() : nullptr; }
    // The whole buffer (Size() bytes); empty while measuring.
    std::span<const uint8_t> Bytes() const {
        return writing_ ? std::span<const uint8_t>(buffer_) : std::span<const uint8_t>();
    }
    // True when there is no buffer: primitives only count.
    bool Measuring() const { return !writing_; }
    // The offset of the next byte in the writing pass.
    uint32_t Position() const { return pos_; }
    // True once a primitive was refused: in the writing pass because its bytes would go past
    // the measured size (nothing of it was stored, and every later primitive is refused too),
    // or in the measuring pass because the count would pass 4 GiB - 1.
    bool Overrun() const { return overrun_; }
    // True when the writing pass has filled the buffer exactly, without overrun.
    bool Complete() const { return writing_ && !overrun_ && pos_ == size_; }

    // Measuring: adds n to Size() without writing anything, for blocks that are written later
    // by ordinary primitives. Writing: does nothing (the size is fixed by then).
    void Reserve(uint32_t n);

    void PutByte(uint8_t value) {
        if (uint8_t* p = Claim(1)) {
            *p = value;
        }
    }
    void PutWord(uint16_t value) {
        if (uint8_t* p = Claim(2)) {
            StoreLE16(p, value);
        }
    }
    // Also used for signed values, stored as their two's complement.
    void PutDword(uint32_t value) {
        if (uint8_t* p = Claim(4)) {
            StoreLE32(p, value);
        }
    }
    // Each value as PutWord / PutDword.
    void PutWords(std::span<const uint16_t> values);
    void PutDwords(std::span<const uint32_t> values);
    // Raw bytes.
    void PutBytes(std::span<const uint8_t> bytes) { PutBytes(bytes.data(), bytes.size()); }
    void PutBytes(const void* data, size_t n);
    // n zero bytes.
    void PutZeros(uint32_t n);
    // The length as PutDword, then the bytes (4 + n bytes).
    void PutBlock(std::span<const uint8_t> bytes);
    // The characters up to the first NUL (the whole text when it has none), then one NUL.
    void PutString(std::string_view text);

private:
    // Counts or claims n bytes. Returns where to store them in the writing pass, nullptr when
    // measuring or refused.
    uint8_t* Claim(size_t n) {
        if (overrun_) {
            return nullptr;
        }
        if (!writing_) {
            if (n > std::numeric_limits<uint32_t>::max() - size_) {
                overrun_ = true;
            } else {
                size_ += static_cast<uint32_t>(n);
            }
            return nullptr;
        }
        if (n > size_ - pos_) {
            overrun_ = true;
            return nullptr;
        }
        uint8_t* p = buffer_.data() + pos_;
        pos_ += static_cast<uint32_t>(n);
        return p;
    }

    uint32_t size_ = 0;
    uint32_t pos_ = 0;
    bool writing_ = false;
    bool overrun_ = false;
    std::vector<uint8_t> buffer_;
    std::unique_ptr<platform::CAtomicFile> file_;
};

}  // namespace kadrex
