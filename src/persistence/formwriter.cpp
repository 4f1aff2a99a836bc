/*
 * Builds a FORM container in an atomic file. Open writes the signature and a zero length
 * placeholder; every AddChunk variant ends in AddPackedChunk, which writes tag, packed length and
 * payload and adds them to the running length; Close patches the real length into the header
 * before committing. A failed write sets failed_, which makes Close refuse to commit even if later
 * chunks succeed.
 */
#include "persistence/formwriter.h"

#include "persistence/codec.h"
#include "persistence/endian.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace {

constexpr uint8_t kSignature[4] = {'F', 'O', 'R', 'M'};
// Keeping the total within this limit lets Close store length_ in the 32-bit header without loss.
constexpr uint64_t kMaxFileLength = 0xFFFFFFFF;  // the header's length field
constexpr size_t kMaxChunkLength = 0x7FFFFFFF;   // a chunk's signed length field

std::span<const std::byte> AsBytes(std::span<const uint8_t> bytes) {
    return std::as_bytes(bytes);
}

}  // namespace

CFormWriter::~CFormWriter() {
    Discard();
}

bool CFormWriter::Open(const std::filesystem::path& path) {
    Discard();
    if (path.empty() || !file_.Open(platform::PathForWriting(path))) {
        return false;
    }
    uint8_t header[8];
    std::copy(std::begin(kSignature), std::end(kSignature), header);
    StoreLE32(header + 4, 0);
    if (!file_.Write(AsBytes(header))) {
        file_.Discard();
        return false;
    }
    length_ = sizeof header;
    failed_ = false;
    return true;
}

bool CFormWriter::AddChunk(EChunkKind kind, std::span<const uint8_t> bytes) {
    if (!IsOpen() || bytes.empty()) {
        return false;
    }
    const size_t packedLength = Pack(bytes, &packed_);
    // A packed length of 0 is taken as a failed pack; the chunk's length field is signed, hence
    // the lower cap. packed_ is reused between chunks.
    return packedLength != 0 && packedLength <= kMaxChunkLength && AddPackedChunk(kind, packed_);
}

std::vector<uint8_t> CFormWriter::PackPayload(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> packed;
    // An empty result is the refusal signal, since AddPackedChunk rejects an empty form.
    if (bytes.empty() || Pack(bytes, &packed) > kMaxChunkLength) {
        packed.clear();
    }
    return packed;
}

bool CFormWriter::AddPackedChunk(EChunkKind kind, std::span<const uint8_t> packed) {
    if (!IsOpen() || packed.empty() || packed.size() > kMaxChunkLength ||
        length_ + 8 + packed.size() > kMaxFileLength) {
        return false;
    }
    uint8_t head[8];
    const ChunkTag tag = TagOfKind(kind);
    std::copy(tag.begin(), tag.end(), head);
    StoreLE32(head + 4, static_cast<uint32_t>(packed.size()));
    if (!file_.Write(AsBytes(head)) || !file_.Write(AsBytes(packed))) {
        // Part of the chunk may already be on disk, so the container must not be committed.
        failed_ = true;
        return false;
    }
    length_ += 8 + packed.size();
    return true;
}

bool CFormWriter::AddChunk(EChunkKind kind, const PayloadWriter& write) {
    if (!IsOpen() || !write) {
        return false;
    }
    std::vector<uint8_t> payload;
    // The payload writer's false skips the chunk; an empty payload is then refused by AddChunk.
    return write(payload) && AddChunk(kind, payload);
}

bool CFormWriter::AddFileChunk(EChunkKind kind, const std::filesystem::path& path,
                               uint32_t prefix) {
    if (!IsOpen()) {
        return false;
    }
    const std::optional<std::vector<uint8_t>> payload = FilePayload(path, prefix);
    return payload && AddChunk(kind, *payload);
}

std::optional<std::vector<uint8_t>> CFormWriter::FilePayload(const std::filesystem::path& path,
                                                             uint32_t prefix) {
    std::optional<std::vector<uint8_t>> content = platform::ReadWholeFile(path);
    if (!content) {
        return std::nullopt;
    }
    std::vector<uint8_t> payload;
    payload.reserve(4 + content->size());
    // A prefix of 12 gives a payload beginning 0C 00 00 00, then the file's bytes.
    AppendLE32(payload, prefix);
    payload.insert(payload.end(), content->begin(), content->end());
    return payload;
}

bool CFormWriter::AddNamedFileChunk(EChunkKind kind, std::string_view name,
                                    const std::filesystem::path& path) {
    // This is the check SaveNamedFile applies on import, so no chunk is written whose name the
    // importer would refuse.
    if (!IsOpen() || !SafeRelativePath(name)) {
        return false;
    }
    std::optional<std::vector<uint8_t>> content = platform::ReadWholeFile(path);
    if (!content) {
        return false;
    }
    std::vector<uint8_t> payload(name.begin(), name.end());
    payload.push_back(0);
    payload.insert(payload.end(), content->begin(), content->end());
    return AddChunk(kind, payload);
}

bool CFormWriter::Close() {
    if (!IsOpen()) {
        return false;
    }
    uint8_t length[4];
    StoreLE32(length, static_cast<uint32_t>(length_));
    // The length goes in at offset 4, right after the four signature bytes.
    const bool ok = !failed_ && file_.WriteAt(4, AsBytes(length)) && file_.Commit();
    file_.Discard();
    length_ = 0;
    return ok;
}

void CFormWriter::Discard() {
    file_.Discard();
    length_ = 0;
    failed_ = false;
}

}  // namespace kadrex
