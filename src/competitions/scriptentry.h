#pragma once
// One step of a qualification script: which teams a competition takes from where. Every
// competition node carries a script (a run of entries ended by an entry with op 0) in the
// world's ScriptPool; cup allocations carry one too.
//
// An entry is three 32-bit words: `op` (the operation), `ref` (a competition id, or a packed
// value where the operation says so) and `arg` (arguments: bytes b0 … b3, or the 16-bit w
// in b0 and b1). Each operation's text form holds only some of these fields; a text reader
// takes the others from the entry read before (see ReadText).

#include <array>
#include <cstdint>
#include <string_view>

namespace kadrex {

class CKLFile;
class CMemStream;

// Operation numbers (the keyword of each is in ScriptOpKeywords()).
enum EScriptOp : uint32_t {
    kOpEndOfEntry = 0,
    kOpBuildCounter = 1,
    kOpBuildUefa5 = 2,
    kOpGetChamp = 3,
    kOpGetUefa5Tab = 4,
    kOpGetUefa5SureTab = 5,
    kOpGetUefa5SureUic = 6,
    kOpGetTabXToY = 7,
    kOpGetTabSureXToYZ = 8,
    kOpGetTabLevelXToY = 9,
    kOpGetTabSpare = 10,
    kOpGetTabLevelStartXToY = 11,
    kOpGetUefa5ChampOrFinalist = 12,
    kOpGetWinner = 13,
    kOpGetLoser = 14,
    kOpGetPool = 15,
    kOpGetNatUefa5WithHost = 16,
    kOpGetNatUefa5WithoutHost = 17,
    kOpGetNatSouthAmerica = 18,
    kOpGetNatAmerica = 19,
    kOpGetNatAfrica = 20,
    kOpGetNatAsia = 21,
    kOpGetNatOceania = 22,
    kOpGetHost = 23,
    kOpGetInternationalTabLevelXToY = 24,
    kOpGetInternationalSpare = 25,
    kOpGetTabLevelIndoor = 26,
    kOpGetRelegatedTeams = 27,
    kOpGetInternationalTeams = 28,
    kOpGetCcFaWinner = 29,
    kOpGetCcSpare = 30,
    kOpUnknown = 31,  // a keyword line no operation matched; read like op 16
};

struct ScriptEntry {
    uint32_t op = kOpEndOfEntry;
    uint32_t ref = 0;
    uint32_t arg = 0;

    // The 16-bit argument (b0, b1) and the single bytes b0 … b3 of `arg`.
    uint16_t W() const { return static_cast<uint16_t>(arg); }
    uint8_t B(int i) const { return static_cast<uint8_t>(arg >> (8 * (i & 3))); }
    void SetW(uint16_t w) { arg = (arg & 0xFFFF0000u) | w; }
    void SetB(int i, uint8_t b) {
        const int shift = 8 * (i & 3);
        arg = (arg & ~(uint32_t{0xFF} << shift)) | (uint32_t{b} << shift);
    }

    bool operator==(const ScriptEntry&) const = default;

    // Reads one entry's text form: a keyword line (at most 99 characters are used) and the
    // further lines its operation has. `entry` comes in holding the entry read before (all
    // zeros before the first one) and keeps every field the text form does not hold. A
    // reference "{owner, KIND, number}" with a negative owner gets `owner`. A keyword line that
    // matches no operation gives op 31, read like op 16 (a reference and two byte lines).
    // False, with `entry` unchanged, when there is no keyword line to read (a marker line or
    // the end of the data); a missing further line reads as 0.
    static bool ReadText(CKLFile& stream, int owner, ScriptEntry& entry);
    // Writes the entry's text form: the keyword line and the further lines of its operation.
    bool WriteText(CKLFile& stream) const;
    // The binary form: the 12 bytes op, ref, arg, each little-endian, as one block (a 32-bit
    // length, 12, then the bytes; 16 bytes in all).
    void WriteBinary(CMemStream& stream) const;
    // The 12 bytes op, ref, arg, each little-endian.
    std::array<uint8_t, 12> Bytes() const;
};

// The competition id (owner << 24) | (kind << 16) | number read from the text of a reference,
// "{owner, KIND, number}": from the first '{' the owner, behind the first ',' the kind keyword,
// behind the second ',' the number; whatever closes the braces does not matter. A negative
// owner is replaced by `owner`. Parts that are missing read as 0.
uint32_t ParseScriptReference(std::string_view text, int owner);

}  // namespace kadrex
