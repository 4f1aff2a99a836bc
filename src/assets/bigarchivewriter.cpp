/*
 * Collects archive members in memory and lays them out as a "BIGF" file image on demand. Add
 * checks each name and packs the data at once when asked, so members_ holds the bytes exactly as
 * they will be stored. Build works out the header size from the names and checks that every field
 * fits. It then writes the header, the index and the data in one pass, and can pack the whole
 * image afterwards. Write only adds an atomic file write on top of Build.
 */
#include "assets/bigarchivewriter.h"

#include <cstring>
#include <limits>

#include "assets/vantorbig.h"
#include "persistence/codec.h"
#include "persistence/endian.h"
#include "platform/atomicfile.h"

namespace kadrex {

namespace {

// Add and Build both refuse to pack anything larger; 16777215 bytes is the largest size that fits.
constexpr size_t kMaxPackable = (size_t{1} << 24) - 1;  // the packed size field has 24 bits

}  // namespace

bool CBigArchiveWriter::Add(std::string_view name, std::span<const uint8_t> data, bool pack) {
    if (name.empty() || name.size() > CVantorBig::kMaxNameLength ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Empty or already packed data is stored as given, so only data that is packed now is
    // size-checked.
    const bool packNow = pack && !data.empty() && !IsPacked(data);
    if (packNow && data.size() > kMaxPackable) {
        return false;
    }
    SMember member{std::string(name), std::vector<uint8_t>(data.begin(), data.end())};
    if (packNow && !PackInPlace(member.data)) {
        return false;
    }
    members_.push_back(std::move(member));
    return true;
}

std::optional<std::vector<uint8_t>> CBigArchiveWriter::Build() const {
    // 16 fixed bytes, then for each member an 8-byte offset and size pair, the name and its NUL:
    // members "a" and "bc" give 16 + 10 + 11 = 37.
    uint64_t headerSize = 16;
    for (const SMember& m : members_) {
        headerSize += 8 + m.name.size() + 1;
    }
    uint64_t total = headerSize;
    for (const SMember& m : members_) {
        if (m.data.size() > uint64_t(std::numeric_limits<int32_t>::max())) {
            return std::nullopt;
        }
        total += m.data.size();
    }
    if (total > std::numeric_limits<uint32_t>::max() ||
        members_.size() > size_t(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }

    std::vector<uint8_t> out(static_cast<size_t>(total));
    uint8_t* p = out.data();
    std::memcpy(p, "BIGF", 4);
    if (sizeOrder_ == ESizeOrder::kLittleEndian) {
        StoreLE32(p + 4, static_cast<uint32_t>(total));
    } else {
        StoreBE32(p + 4, static_cast<uint32_t>(total));
    }
    // The count, the header size and every index entry are big-endian; only the archive size
    // follows sizeOrder_.
    StoreBE32(p + 8, static_cast<uint32_t>(members_.size()));
    StoreBE32(p + 12, static_cast<uint32_t>(headerSize));
    size_t at = 16;
    size_t offset = static_cast<size_t>(headerSize);
    for (const SMember& m : members_) {
        StoreBE32(p + at, static_cast<uint32_t>(offset));
        StoreBE32(p + at + 4, static_cast<uint32_t>(m.data.size()));
        std::memcpy(p + at + 8, m.name.data(), m.name.size());
        // out was zero-filled when it was created, so the byte after the name is already the
        // terminator.
        at += 8 + m.name.size() + 1;  // the NUL is already there
        if (!m.data.empty()) {
            std::memcpy(p + offset, m.data.data(), m.data.size());
        }
        offset += m.data.size();
    }
    // Whole-archive packing comes after the layout, so the index offsets refer to the unpacked
    // image.
    if (packWhole_ && (out.size() > kMaxPackable || !PackInPlace(out))) {
        return std::nullopt;
    }
    return out;
}

bool CBigArchiveWriter::Write(const std::filesystem::path& path) const {
    const std::optional<std::vector<uint8_t>> image = Build();
    return image && platform::WriteFileAtomically(path, std::as_bytes(std::span(*image)));
}

}  // namespace kadrex
