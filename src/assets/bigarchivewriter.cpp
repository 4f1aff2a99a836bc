#include "assets/bigarchivewriter.h"

#include <cstring>
#include <limits>

#include "assets/vantorbig.h"
#include "persistence/codec.h"
#include "persistence/endian.h"
#include "platform/atomicfile.h"

namespace kadrex {

namespace {

constexpr size_t kMaxPackable = (size_t{1} << 24) - 1;  // the packed size field has 24 bits

}  // namespace

bool CBigArchiveWriter::Add(std::string_view name, std::span<const uint8_t> data, bool pack) {
    if (name.empty() || name.size() > CVantorBig::kMaxNameLength ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    SMember member{std::string(name), std::vector<uint8_t>(data.begin(), data.end())};
    if (pack && !data.empty() && !IsPacked(data)) {
        if (data.size() > kMaxPackable || !PackInPlace(member.data)) {
            return false;
        }
    }
    members_.push_back(std::move(member));
    return true;
}

std::optional<std::vector<uint8_t>> CBigArchiveWriter::Build() const {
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

    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(total));
    out.insert(out.end(), {'B', 'I', 'G', 'F'});
    if (sizeOrder_ == ESizeOrder::kLittleEndian) {
        AppendLE32(out, static_cast<uint32_t>(total));
    } else {
        AppendBE32(out, static_cast<uint32_t>(total));
    }
    AppendBE32(out, static_cast<uint32_t>(members_.size()));
    AppendBE32(out, static_cast<uint32_t>(headerSize));
    uint64_t offset = headerSize;
    for (const SMember& m : members_) {
        AppendBE32(out, static_cast<uint32_t>(offset));
        AppendBE32(out, static_cast<uint32_t>(m.data.size()));
        out.insert(out.end(), m.name.begin(), m.name.end());
        out.push_back(0);
        offset += m.data.size();
    }
    for (const SMember& m : members_) {
        out.insert(out.end(), m.data.begin(), m.data.end());
    }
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
