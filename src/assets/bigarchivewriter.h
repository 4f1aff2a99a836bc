#pragma once
// Writes "BIGF" archives that CVantorBig reads: the demo program folder's
// badges.big, test fixtures and kadrex-tool's "big create". The editor itself
// never changes an archive.
//
// The layout written: "BIGF", the archive size, the member count and the header
// size, the index in the order members were added, then the members' data in
// the same order right behind the index.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CBigArchiveWriter {
public:
    // Byte order of the archive size field; readers accept either.
    enum class ESizeOrder { kLittleEndian, kBigEndian };

    // Adds a member under `name` (Windows-1252 bytes, backslashes between folders). With
    // `pack` the data is stored as one packed block of the archive packer, unless it is
    // empty or already packed, which are stored as given. Refused (false, nothing added):
    // an empty name, a name longer than 258 bytes or holding a NUL byte, and packing data
    // of 16 MiB or more. Data that begins 0x10 0xFB is taken for packed by every reader.
    bool Add(std::string_view name, std::span<const uint8_t> data, bool pack);

    void SetSizeOrder(ESizeOrder order) { sizeOrder_ = order; }
    // Packs the whole archive file once more, as one packed block (at most 16 MiB - 1 bytes
    // before packing).
    void SetPackWhole(bool packWhole) { packWhole_ = packWhole; }

    // The archive file image; nullopt when it does not fit the format (a member of 2 GiB or
    // more, an archive of 4 GiB or more) or cannot be packed whole.
    std::optional<std::vector<uint8_t>> Build() const;
    // Build, then write the file atomically; false when either fails.
    bool Write(const std::filesystem::path& path) const;

private:
    struct SMember {
        std::string name;
        std::vector<uint8_t> data;  // as stored
    };
    std::vector<SMember> members_;
    ESizeOrder sizeOrder_ = ESizeOrder::kLittleEndian;
    bool packWhole_ = false;
};

}  // namespace kadrex
