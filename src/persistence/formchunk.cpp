/*
 * Maps chunk kinds to their four-byte tags and back, and turns imported chunks into files. A
 * country chunk is split into its leading little-endian country number, which names the target
 * file, and the save file bytes after it. A named chunk is split at its first NUL into a file
 * name, checked by SafeRelativePath before use, and the file's bytes.
 */
#include "persistence/formchunk.h"

#include <algorithm>

#include "base/cp1252.h"
#include "persistence/endian.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace {

// Indexed by the kind's numeric value, so the order must match EChunkKind; entry 0 is the tag of
// four zero bytes.
constexpr ChunkTag kTags[] = {
    {0, 0, 0, 0},         {'C', 'O', 'U', 'N'}, {'C', 'L', 'U', 'B'}, {'P', 'L', 'A', 'Y'},
    {'B', 'A', 'D', 'G'}, {'K', 'I', 'T', ' '}, {'P', 'L', 'I', 'M'}, {'P', 'E', 'X', 'T'},
};

}  // namespace

ChunkTag TagOfKind(EChunkKind kind) {
    // A value cast into the enum beyond the table gets the zero tag instead of a read past the
    // end.
    const size_t index = static_cast<size_t>(kind);
    return index < std::size(kTags) ? kTags[index] : kTags[0];
}

EChunkKind KindOfTag(const ChunkTag& tag) {
    // Starts at 1, so a stored zero tag falls through to Unknown like any unlisted tag.
    for (size_t i = 1; i < std::size(kTags); ++i) {
        if (kTags[i] == tag) {
            return static_cast<EChunkKind>(i);
        }
    }
    return EChunkKind::Unknown;
}

std::optional<uint32_t> ChunkCountryNumber(const CFormChunk& chunk) {
    if (chunk.bytes.size() < 4) {
        return std::nullopt;
    }
    // Bytes 0C 00 00 00 give 12, which is kept; 0 or 207 is refused.
    const uint32_t number = LoadLE32(chunk.bytes.data());
    if (number < kFirstChunkCountry || number > kLastChunkCountry) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> ChunkFileName(const CFormChunk& chunk) {
    const auto nul = std::find(chunk.bytes.begin(), chunk.bytes.end(), uint8_t{0});
    if (nul == chunk.bytes.end()) {
        return std::nullopt;
    }
    return std::string(chunk.bytes.begin(), nul);
}

std::optional<std::filesystem::path> SafeRelativePath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string text(name);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.front() == '/') {
        return std::nullopt;
    }
    size_t start = 0;
    // Backslashes are already slashes, so "\x" is refused as absolute and "..\x" as a parent step.
    // Running until start passes the size lets a trailing separator yield one last empty
    // component: "a/" checks "a", then "". Only a component of exactly ".." is refused, so "..."
    // passes.
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (std::string_view(text).substr(start, end - start) == "..") {
            return std::nullopt;
        }
        start = end + 1;
    }
    return std::filesystem::path(Cp1252ToUtf8(text));
}

bool SaveCountryFile(const CFormChunk& chunk, const std::filesystem::path& folder) {
    const std::optional<uint32_t> number = ChunkCountryNumber(chunk);
    if (!number) {
        return false;
    }
    const std::span<const uint8_t> content = std::span(chunk.bytes).subspan(4);
    return platform::WriteWholeFile(folder / ("Country" + std::to_string(*number) + ".sav"),
                                    content, false);
}

bool SaveNamedFile(const CFormChunk& chunk, const std::filesystem::path& folder) {
    const std::optional<std::string> name = ChunkFileName(chunk);
    if (!name) {
        return false;
    }
    const std::optional<std::filesystem::path> relative = SafeRelativePath(*name);
    if (!relative) {
        return false;
    }
    // The NUL is known to exist, so skipping the name and its NUL stays in range: for "a.bmp" the
    // content starts at byte 6.
    const std::span<const uint8_t> content = std::span(chunk.bytes).subspan(name->size() + 1);
    return platform::WriteWholeFile(folder / *relative, content, true);
}

}  // namespace kadrex
