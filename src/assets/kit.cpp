/*
 * Holds the kit palette and the conversion, repair and storage of CKit values. Text records go
 * through CKLFile in one fixed order: for each kit the designs, then the colour slots, and last
 * the club kit id. Reading converts an old file's kits only after all their bytes are in. The
 * binary form flattens the same values into two blocks behind the id.
 */
#include "assets/kit.h"

#include <algorithm>
#include <span>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/recordversion.h"

namespace kadrex {

const std::array<uint32_t, kKitPaletteSize> kKitPalette = {
    0xFF5555, 0x0EB102, 0x01BADC, 0xFFF000, 0xAC7928, 0x98CED8, 0xDC0191, 0xFFFFFF,  //
    0xFF0000, 0x0B9201, 0x019DB9, 0xFFD200, 0x896020, 0x779DA4, 0xDC01B5, 0xE6E3E3,  //
    0xE30404, 0x087400, 0x00758B, 0xFFC000, 0x62420F, 0x5D7B80, 0xDC01D4, 0xC9C9C9,  //
    0xC90000, 0x02B165, 0x009CFF, 0xFFA200, 0xB96D35, 0x90CA88, 0xCA01DC, 0xAAA7A7,  //
    0xB00202, 0x00602B, 0x0060FF, 0xFF8A00, 0x995B2E, 0x678E62, 0xB001DC, 0x808080,  //
    0x950000, 0x79940D, 0x0223CC, 0xFF7200, 0x77441E, 0x486444, 0x9601DC, 0x5F5F5F,  //
    0x790000, 0x516500, 0x4200FF, 0xFF5400, 0xAC8B28, 0xFFEC94, 0x8201DC, 0x383838,  //
    0x5C0000, 0x2E3D00, 0x3205B4, 0xFF2400, 0x7B631B, 0xC9BA73, 0x5C009C, 0x000000,  //
};

namespace {

constexpr char kTag[] = "KIT";

// Old colour numbers 0..22 in the current palette.
constexpr std::array<uint8_t, 23> kOldColours = {18, 19, 39, 8,  14, 24, 45, 12, 41, 47, 48, 43,
                                                 58, 59, 62, 61, 57, 60, 32, 56, 51, 55, 63};

uint8_t OldShirt(uint8_t v) {
    if (v == 0) {
        return 30;
    }
    return v <= kShirtDesignMax ? v : 0;
}
uint8_t OldShorts(uint8_t v) {
    // Shorts and socks move up by one, so old shorts 12 becomes 13, the current maximum.
    return v <= 12 ? static_cast<uint8_t>(v + 1) : 0;
}
uint8_t OldSocks(uint8_t v) {
    return v <= 3 ? static_cast<uint8_t>(v + 1) : 0;
}
// Worked example: old colour 3 gives kOldColours[3] = 8.
uint8_t OldColour(uint8_t v) {
    return v < kOldColours.size() ? kOldColours[v] : 0;
}

}  // namespace

uint32_t KitColourToArgb(int index) {
    if (index < 0 || index >= kKitPaletteSize) {
        // Out-of-range indexes give opaque white instead of failing.
        return 0xFFFFFFFF;
    }
    return 0xFF000000u | kKitPalette[static_cast<size_t>(index)];
}

CKit::CKit() {
    for (auto& kit : designs) {
        kit.fill(1);
    }
    colours[0][kShirtColours][0] = 1;
}

void CKit::LimitToRanges() {
    for (auto& kit : designs) {
        // std::min only lowers values, so a design of 0 is kept.
        kit[kShirt] = std::min<uint8_t>(kit[kShirt], kShirtDesignMax);
        kit[kShorts] = std::min<uint8_t>(kit[kShorts], kShortsDesignMax);
        kit[kSocks] = std::min<uint8_t>(kit[kSocks], kSocksDesignMax);
    }
}

bool CKit::UsesOldNumbering(uint32_t version) {
    return VersionGeneration(version) < 0x2004;
}

void CKit::ConvertFromOldNumbering() {
    // All twelve colour bytes of each kit are mapped, the unused slot included.
    for (int k = 0; k < kKitCount; ++k) {
        auto& d = designs[static_cast<size_t>(k)];
        d[kShirt] = OldShirt(d[kShirt]);
        d[kShorts] = OldShorts(d[kShorts]);
        d[kSocks] = OldSocks(d[kSocks]);
        for (auto& slot : colours[static_cast<size_t>(k)]) {
            for (uint8_t& c : slot) {
                c = OldColour(c);
            }
        }
    }
}

bool CKit::WriteText(CKLFile& file) const {
    bool ok = file.WriteBegin(kTag);
    for (int k = 0; k < kKitCount; ++k) {
        for (uint8_t d : designs[static_cast<size_t>(k)]) {
            // The write comes before && ok, so every byte is still written after a failure, while
            // one failure keeps the result false.
            ok = file.WriteByte(d) && ok;
        }
        for (const auto& slot : colours[static_cast<size_t>(k)]) {
            for (uint8_t c : slot) {
                ok = file.WriteByte(c) && ok;
            }
        }
    }
    ok = file.WriteInt(static_cast<int32_t>(clubKitId)) && ok;
    return file.WriteEnd(kTag) && ok;
}

bool CKit::ReadText(CKLFile& file, uint32_t version) {
    if (!file.SeekBegin(kTag)) {
        return false;
    }
    for (int k = 0; k < kKitCount; ++k) {
        for (uint8_t& d : designs[static_cast<size_t>(k)]) {
            file.ReadByte(d);
        }
        for (auto& slot : colours[static_cast<size_t>(k)]) {
            for (uint8_t& c : slot) {
                file.ReadByte(c);
            }
        }
    }
    int32_t id = 0;
    file.ReadInt(id);
    clubKitId = static_cast<uint32_t>(id);
    // Conversion runs after every byte is read, so it sees the file's values. The club kit id is
    // never touched.
    if (UsesOldNumbering(version)) {
        ConvertFromOldNumbering();
    }
    file.SeekEnd(kTag);
    return true;
}

void CKit::WriteBinary(CMemStream& stream) const {
    stream.PutDword(clubKitId != 0 ? (clubKitId | 0x80000000u) : 0);
    std::array<uint8_t, 6> d{};
    std::array<uint8_t, 24> c{};
    // i and j run across both kits: home fills d[0..2] and c[0..11], away fills d[3..5] and
    // c[12..23].
    size_t i = 0;
    size_t j = 0;
    for (int k = 0; k < kKitCount; ++k) {
        for (uint8_t v : designs[static_cast<size_t>(k)]) {
            d[i++] = v;
        }
        for (const auto& slot : colours[static_cast<size_t>(k)]) {
            for (uint8_t v : slot) {
                c[j++] = v;
            }
        }
    }
    stream.PutBlock(d);
    stream.PutBlock(c);
}

}  // namespace kadrex
