/*
 * Reads a FORM container from a file or from bytes in memory through one cursor. Open or
 * OpenMemory resets the reader and checks the header; NextChunk then reads chunk headers and
 * packed payloads strictly in order, unpacking each into a CFormChunk. Its first failure marks the
 * reader damaged, so every later call returns none until the reader is opened again.
 */
#include "persistence/formreader.h"

#include <sys/stat.h>

#include <cstring>

#include "persistence/codec.h"
#include "persistence/endian.h"
#include "platform/paths.h"

namespace kadrex {

CFormReader::~CFormReader() {
    Close();
}

bool CFormReader::Open(const std::filesystem::path& path) {
    Close();
    if (path.empty()) {
        return false;
    }
    file_.reset(std::fopen(platform::FindCaseInsensitive(path).c_str(), "rb"));
    struct stat info {};
    // fstat rejects anything that is not a regular file, such as a folder, and gives the real
    // length the header must match.
    if (!file_ || ::fstat(::fileno(file_.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    length_ = static_cast<uint64_t>(info.st_size);
    open_ = true;
    return CheckHeader();
}

bool CFormReader::OpenMemory(std::span<const uint8_t> bytes) {
    Close();
    memory_ = bytes;
    length_ = bytes.size();
    open_ = true;
    return CheckHeader();
}

bool CFormReader::CheckHeader() {
    uint8_t header[8];
    // The length field must equal the real length, so a truncated or extended file is refused
    // before any chunk is read.
    if (length_ < sizeof header || !Read(header, sizeof header) ||
        std::memcmp(header, "FORM", 4) != 0 || LoadLE32(header + 4) != length_) {
        Close();
        return false;
    }
    return true;
}

bool CFormReader::Read(void* into, size_t count) {
    // offset_ never exceeds length_, so this subtraction cannot wrap; it caps every read at the
    // bytes left.
    if (count > length_ - offset_) {
        return false;
    }
    if (file_) {
        if (std::fread(into, 1, count, file_.get()) != count) {
            return false;
        }
    } else if (count > 0) {
        std::memcpy(into, memory_.data() + offset_, count);
    }
    offset_ += count;
    return true;
}

std::optional<CFormChunk> CFormReader::NextChunk() {
    if (!open_ || damaged_ || offset_ == length_) {
        return std::nullopt;
    }
    const uint64_t start = offset_;
    // Rewinding to the chunk's start makes Offset() name the damaged chunk rather than some point
    // inside it.
    auto damaged = [this, start]() -> std::optional<CFormChunk> {
        damaged_ = true;
        offset_ = start;
        return std::nullopt;
    };
    uint8_t head[8];
    if (!Read(head, sizeof head)) {
        return damaged();
    }
    // Read as signed, a length of 0x80000000 or more becomes negative and fails the check below.
    const int32_t packedLength = static_cast<int32_t>(LoadLE32(head + 4));
    // Checking the length against the bytes left before allocating keeps a forged length
    // from asking for gigabytes.
    if (packedLength < 1 || static_cast<uint64_t>(packedLength) > length_ - offset_) {
        return damaged();
    }
    packed_.resize(static_cast<size_t>(packedLength));
    if (!Read(packed_.data(), packed_.size())) {
        return damaged();
    }
    const uint32_t size = PackedSize(packed_);
    // A declared size of 0 from the packed header is taken as damage.
    if (size < 1) {
        return damaged();
    }
    CFormChunk chunk;
    std::copy(head, head + 4, chunk.tag.begin());
    chunk.kind = KindOfTag(chunk.tag);
    if (UnpackChecked(packed_, chunk.bytes) != size) {
        return damaged();
    }
    return chunk;
}

void CFormReader::Close() {
    file_.reset();
    memory_ = {};
    open_ = false;
    damaged_ = false;
    length_ = 0;
    offset_ = 0;
    packed_.clear();
    // shrink_to_fit gives the scratch buffer's memory back, which clear alone would keep.
    packed_.shrink_to_fit();
}

}  // namespace kadrex
