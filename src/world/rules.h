#pragma once
// The rules record "RULES_AND_MISC" shared by the whole world ("Rules.sav"): names of the
// international competitions in five languages and the clubs that hold them. The competition
// views give the groups and references their meaning; this record keeps them.
//
// Text groups are five strings, one per database language. R1 references are club references
// (held as club ids, written as text references); R2 references and V0, V1 are kept as the
// raw 32-bit values of the file, checked against the club counts when loaded.

#include <array>
#include <cstdint>
#include <string>

#include "base/buildflags.h"
#include "world/ids.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class CRepairLog;
class CWorld;

struct CRules {
    using Group = std::array<std::string, kLanguageCount>;
    static constexpr size_t kLongWidth = 30;   // groups T1 to T4
    static constexpr size_t kShortWidth = 17;  // groups T5 and T6
    static constexpr int kCompetitions = 6;
    static constexpr int kHolders = 3;
    static constexpr int32_t kMaxV7 = 7;
    // Files below this version keep an older field order (not read by this program).
    static constexpr uint32_t kCurrentOrderVersion = 0x20050005;

    std::array<Group, kCompetitions> t1;
    std::array<Group, kCompetitions> t2;
    Group t3;
    std::array<Group, kCompetitions> t4;
    std::array<Group, kCompetitions> t5;
    Group t6;
    std::array<std::array<ClubRef, kHolders>, kCompetitions> r1{};  // club ids
    std::array<std::array<uint32_t, kHolders>, kCompetitions> r2{};
    std::array<int32_t, 8> v{};  // V0, V1 raw club references; V7 0..7

    friend bool operator==(const CRules&, const CRules&) = default;
};

// Writes "RULES_AND_MISC" with its version record; R1 through the world's text numbering
// (which must be current). False when a write failed.
bool WriteRulesText(CKLFile& file, const CWorld& world, const CRules& rules);
// Reads the next "RULES_AND_MISC" record into `rules`: R1 stay text references until
// CheckRulesReferences. Values missing from the record read as the stream's primitives leave
// them. A file below kCurrentOrderVersion is read in the current order. False when the
// record is not found (the rules are unchanged).
bool ReadRulesText(CKLFile& file, CRules& rules);
// After reading: R1 become the clubs they name (0 when the club does not exist); R2, V0 and
// V1 become 0 when their club number exceeds the clubs of their country; V7 is clamped to
// 0..7. Each change is reported to `log`.
void CheckRulesReferences(const CWorld& world, CRules& rules, CRepairLog* log = nullptr);

// The rules part of the master data. Single-language builds (mode bit 0): T1[0] and T2[0] of
// `language`, R1(0), R1(1), R2(0), R2(1); other builds: for each language and k = 0..5, T1[k]
// and T2[k], then R1(i), R2(i) for i = 0..11 (i = k + 6j). Both then V2..V6 and V7. R1 are
// written as the clubs' stored references (0 when missing), R2 as 0 when past their country's
// club count.
void WriteRulesBinary(CMemStream& stream, const CWorld& world, const CRules& rules, int language,
                      uint32_t mode);

}  // namespace kadrex
