#pragma once
// A cup allocation: the format of a cup (its class, its name, its rounds with their leg rules
// and the script that says which teams enter). Cup nodes name their allocation by number; the
// program's allocations are read from the script folder's CupAlloc.txt into a
// CupAllocationTable.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/scriptentry.h"
#include "competitions/scriptkeywords.h"

namespace kadrex {

// One round of a cup format, 20 bytes in the binary form.
struct CupRoundSpec {
    // Kept as read and written to the game's image; byte1 of a cup's first round is its round
    // count as the game reads it.
    uint8_t byte0 = 0;
    uint8_t byte1 = 0;
    std::array<uint16_t, 4> numbers{};
    uint32_t legRules = 0;    // BEG_ bits
    uint16_t roundKind = 0;   // ROUND_ value
    uint16_t roundKind2 = 0;  // the round kind again

    bool operator==(const CupRoundSpec&) const = default;

    // The binary layout: byte0, byte1, the four numbers at offsets 2, 4, 6, 8 (little-endian),
    // two zero bytes, legRules at 12, roundKind at 16, roundKind2 at 18.
    std::array<uint8_t, 20> Bytes() const;
    // Reads the text form "{ byte0, byte1, n0, n1, n2, n3, ROUND_…, BEG_…, BEG_… }" from its
    // "{" on (from the start when it has none): comma-separated numbers, the round keyword
    // (stored twice) and the leg rules of the rest of the line. Missing items read as 0.
    static CupRoundSpec FromText(std::string_view line);
    // The text form read by FromText.
    std::string ToText() const;
};

struct CupAllocation {
    // The most rounds a cup format has.
    static constexpr int kMaxRounds = 10;
    // The longest name kept, in characters.
    static constexpr size_t kMaxName = 128;

    uint16_t cupClass = kCupClassMisc;  // "FA", "LEAGUE", "SUPERCUP", "RELEGATION", "MISC"
    // The name line as it stands in the file, written back unchanged.
    std::string nameLine;
    // The name shown: when the line from its second character on begins with an ID_ keyword
    // that names a string, that string (Windows-1252); else the whole line.
    std::string name;
    uint8_t flags = 0;  // kept as read
    std::vector<CupRoundSpec> rounds;
    // The entry script, terminator included; references with a negative owner were read with
    // owner 0 (the cup's owner is added when a cup copies the script).
    std::vector<ScriptEntry> script;

    bool operator==(const CupAllocation&) const = default;

    int RoundCount() const { return static_cast<int>(rounds.size()); }
    // 2 for each round whose leg rules have two legs or a replay, 1 for every other round.
    int MatchdayCount() const;
    // Sets the name line and the name it stands for.
    void SetNameLine(std::string line);
    // The name a name line stands for (see `name`).
    static std::string NameOfLine(std::string_view line);
};

}  // namespace kadrex
