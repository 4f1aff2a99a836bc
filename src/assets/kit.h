#pragma once
// A club's kits: the home kit (0) and the away kit (1), each three design numbers (shirt,
// shorts, socks) and colours from the fixed 64-colour kit palette, and the club kit chosen
// from the installation's club-kit table. Stored as the "KIT" text record at the end of a
// club's text record and as the last block of the club's binary record.

#include <array>
#include <cstdint>

namespace kadrex {

class CKLFile;
class CMemStream;

inline constexpr int kKitCount = 2;  // 0 home, 1 away

// Design numbers the kit view offers.
inline constexpr int kShirtDesignMax = 42;
inline constexpr int kShortsDesignMax = 13;
inline constexpr int kSocksDesignMax = 4;

// The 64 kit colours as RRGGBB; index i lies in column i mod 8 and row i div 8 of the picker.
inline constexpr int kKitPaletteSize = 64;
extern const std::array<uint32_t, kKitPaletteSize> kKitPalette;

// 0xFF000000 + RRGGBB for a palette index 0..63; 0xFFFFFFFF (all bits set) for any other value.
uint32_t KitColourToArgb(int index);

class CKit {
public:
    enum EDesign { kShirt = 0, kShorts = 1, kSocks = 2 };
    // Colour slots of a kit: shirt, unused, shorts, socks (two colours, the third 0).
    enum ESlot { kShirtColours = 0, kUnusedColours = 1, kShortsColours = 2, kSocksColours = 3 };

    // A new kit: every design 1, the first home shirt colour 1, every other colour 0, no club
    // kit.
    CKit();

    std::array<std::array<uint8_t, 3>, kKitCount> designs{};
    std::array<std::array<std::array<uint8_t, 3>, 4>, kKitCount> colours{};
    uint32_t clubKitId = 0;  // an id of "ClubIDs.txt"; 0 when none is chosen

    friend bool operator==(const CKit&, const CKit&) = default;

    // The repair of the club's consistency pass: design numbers above the kit view's range
    // come down to its maximum (shirt 42, shorts 13, socks 4). Colours and the club kit are
    // kept as they are.
    void LimitToRanges();

    // Maps the values of a kit read from a file whose version's upper 16 bits are below 0x2004
    // to the current numbering: shirt 0 becomes 30 (1..42 stay), shorts 0..12 become 1..13,
    // socks 0..3 become 1..4, colours 0..22 go through the old-palette table; any other value
    // becomes 0.
    void ConvertFromOldNumbering();
    // True when a file of `version` holds kits in the old numbering.
    static bool UsesOldNumbering(uint32_t version);

    // "KIT": per kit the three designs, then the twelve colours of slots 0..3 (one byte line
    // each), then the club kit id; "%INDEXEND%KIT".
    bool WriteText(CKLFile& file) const;
    // Finds "KIT" and reads it in the writer's order, converting an old file's numbering. A
    // missing record leaves the kit unchanged and gives false. The stream ends behind the
    // record's end marker.
    bool ReadText(CKLFile& file, uint32_t version);

    // The club kit id with bit 31 set (0 stays 0), the six designs as a block, the 24 colours
    // as a block.
    void WriteBinary(CMemStream& stream) const;
};

}  // namespace kadrex
