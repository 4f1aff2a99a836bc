#include "persistence/memstream.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/atomicfile.h"
#include "platform/paths.h"

namespace kadrex {

CMemStream::CMemStream() = default;
CMemStream::~CMemStream() = default;

CMemStream::CMemStream(CMemStream&& other) noexcept {
    *this = std::move(other);
}

CMemStream& CMemStream::operator=(CMemStream&& other) noexcept {
    if (this != &other) {
        size_ = other.size_;
        pos_ = other.pos_;
        writing_ = other.writing_;
        overrun_ = other.overrun_;
        buffer_ = std::move(other.buffer_);
        file_ = std::move(other.file_);
        other.Reset();  // the emptied stream must not believe it still has a buffer
    }
    return *this;
}

void CMemStream::Reset() {
    file_.reset();
    buffer_.clear();
    buffer_.shrink_to_fit();
    size_ = 0;
    pos_ = 0;
    writing_ = false;
    overrun_ = false;
}

bool CMemStream::Allocate() {
    if (overrun_) {
        return false;
    }
    try {
        // A fresh zeroed buffer, so nothing of an earlier pass can leak into this one.
        std::vector<uint8_t> buffer(size_);
        buffer_.swap(buffer);
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    }
    pos_ = 0;
    writing_ = true;
    return true;
}

bool CMemStream::OpenFile(const std::filesystem::path& path) {
    file_.reset();
    if (size_ == 0 || !Allocate()) {
        Free();
        return false;
    }
    auto file = std::make_unique<platform::CAtomicFile>();
    if (!file->Open(platform::FindCaseInsensitive(path))) {
        Free();
        return false;
    }
    file_ = std::move(file);
    return true;
}

bool CMemStream::Flush() {
    if (!file_ || !file_->IsOpen() || !Complete()) {
        return false;
    }
    return file_->Write(std::as_bytes(std::span<const uint8_t>(buffer_))) && file_->Commit();
}

void CMemStream::Close() {
    file_.reset();  // discards the temporary file unless Flush put it in place
    Free();
}

void CMemStream::Free() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    pos_ = 0;
    writing_ = false;
}

void CMemStream::Reserve(uint32_t n) {
    if (!writing_) {
        Claim(n);
    }
}

void CMemStream::PutWords(std::span<const uint16_t> values) {
    if (values.size() > std::numeric_limits<uint32_t>::max() / 2) {
        overrun_ = true;
        return;
    }
    if (uint8_t* p = Claim(values.size() * 2)) {
        for (uint16_t v : values) {
            StoreLE16(p, v);
            p += 2;
        }
    }
}

void CMemStream::PutDwords(std::span<const uint32_t> values) {
    if (values.size() > std::numeric_limits<uint32_t>::max() / 4) {
        overrun_ = true;
        return;
    }
    if (uint8_t* p = Claim(values.size() * 4)) {
        for (uint32_t v : values) {
            StoreLE32(p, v);
            p += 4;
        }
    }
}

void CMemStream::PutBytes(const void* data, size_t n) {
    uint8_t* p = Claim(n);
    if (p != nullptr && n > 0) {
        std::memcpy(p, data, n);
    }
}

void CMemStream::PutZeros(uint32_t n) {
    uint8_t* p = Claim(n);
    if (p != nullptr && n > 0) {
        std::memset(p, 0, n);
    }
}

void CMemStream::PutBlock(std::span<const uint8_t> bytes) {
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        overrun_ = true;
        return;
    }
    // One claim for length and bytes, so a block that does not fit leaves nothing behind.
    if (uint8_t* p = Claim(4 + bytes.size())) {
        StoreLE32(p, static_cast<uint32_t>(bytes.size()));
        if (!bytes.empty()) {
            std::memcpy(p + 4, bytes.data(), bytes.size());
        }
    }
}

void CMemStream::PutString(std::string_view text) {
    // Readers take the text up to its terminator, so the stored text must not hold one early.
    text = text.substr(0, text.find('\0'));
    if (uint8_t* p = Claim(text.size() + 1)) {
        if (!text.empty()) {
            std::memcpy(p, text.data(), text.size());
        }
        p[text.size()] = 0;
    }
}

}  // namespace kadrex
