/*
 * Cup nodes whose rounds come from an allocation in the registry's script module, plus a Swiss
 * variant. Round count, legs and round kinds are asked of Scripts() by allocation number each
 * time, so nothing about the rounds is stored in the node. Text records write names, allocation, a
 * per-class extra field, cupWord and cupValue, then stop when the allocation is 0. Otherwise the
 * matchday records, the round money and the tail follow. ReadText reads the same order, then takes
 * the level from the first source and copies the allocation's script. CDBRelSwitzerland changes
 * only the type line and uses the extra field to store its level.
 */
#include "competitions/dbcup.h"

#include <algorithm>

#include "competitions/keywordtable.h"
#include "competitions/scriptaccess.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

// --- CDBCup

CDBCup::CDBCup(CompetitionId id, CompetitionId rootId)
    : CDBCompetition(id, rootId, ENodeType::kCup) {}

int CDBCup::Rounds() const {
    // Allocation 0 means the cup is not played; a negative count from the script module is treated
    // as 0.
    return allocation == 0 ? 0 : std::max(Scripts().AllocationRounds(allocation), 0);
}

// Allocations may list up to 10 rounds, but there are 8 round slots: the first rounds of such
// an allocation have no money slot.
int CDBCup::FirstRoundSlot() const {
    // Rounds fill the last slots: with 8 slots, 3 rounds use slots 5..7, and 10 rounds give
    // max(-2, 0) = 0.
    return std::max(kRoundSlots - Rounds(), 0);
}

int CDBCup::MatchdayCount() const {
    int count = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        // Each round adds the matchdays its leg rule needs, so the total follows the allocation
        // and not the table.
        count += MatchdaysOfLegRules(Scripts().AllocationRoundLegs(allocation, round));
    }
    return count;
}

std::string CDBCup::MatchdayLabel(int matchday) const {
    int last = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        last += MatchdaysOfLegRules(Scripts().AllocationRoundLegs(allocation, round));
        // Matchdays are numbered across rounds: if round 0 takes 2 and round 1 takes 1, matchdays
        // 1–2 get round 0's label and 3 gets round 1's. Numbers past the last round get an empty
        // label.
        if (matchday <= last) {
            return std::string(CupRoundLabel(Scripts().AllocationRoundKind(allocation, round)));
        }
    }
    return {};
}

uint32_t CDBCup::Validate(int variant, uint32_t limit) const {
    // A second visit during a link cycle adds no errors.
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return 0;
    }
    // The season counts as incomplete when the cup is not played or its placed entries differ from
    // the matchdays its rounds need. Only the first target is checked further.
    uint32_t errors = allocation == 0 || PlacedMatchdays(variant) != MatchdayCount()
                          ? kValidateSeasonIncomplete
                          : 0;
    if (const CDBCompetition* target = FirstTarget()) {
        errors |= target->Validate(variant, limit);
    }
    return errors;
}

int CDBCup::SourceLevel() const {
    const auto sources = Sources();
    if (sources.empty()) {
        return 0;
    }
    const CDBCompetition* source = Find(sources.front());
    // Only a league source gives a level; any other case gives 0.
    return source != nullptr && source->NodeType() == ENodeType::kLeague ? source->level : 0;
}

// Hooks for a field between allocation and cupWord; the plain cup has none.
bool CDBCup::WriteExtraText(CKLFile&) const {
    return true;
}

bool CDBCup::ReadExtraText(CKLFile&) {
    return true;
}

void CDBCup::SetRoundMoney(int index, int round, int32_t value) {
    if (index >= 0 && index < 4 && round >= 0 && round < kRoundSlots) {
        roundMoney[static_cast<size_t>(index)][static_cast<size_t>(round)] = value;
    }
}

int32_t CDBCup::GetRoundMoney(int index, int round) const {
    if (index < 0 || index >= 4 || round < 0 || round >= kRoundSlots) {
        return 0;
    }
    return roundMoney[static_cast<size_t>(index)][static_cast<size_t>(round)];
}

bool CDBCup::WriteText(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = WriteHead(file, ownerOverride);
    ok &= file.WriteQuotedList(names);
    ok &= file.WriteInt(allocation);
    ok &= WriteExtraText(file);
    ok &= file.WriteShort(static_cast<int16_t>(cupWord));
    ok &= file.WriteInt(cupValue);
    if (allocation == 0) {
        return ok;  // a cup that is not played has nothing more
    }
    ok &= WriteMatchdayRecords(file, kDaySlots - 1, MatchdayCount());
    // Each used slot writes its 4 money values, index inside slot.
    for (int slot = FirstRoundSlot(); slot < kRoundSlots; ++slot) {
        for (int index = 0; index < 4; ++index) {
            ok &= file.WriteInt(roundMoney[static_cast<size_t>(index)][static_cast<size_t>(slot)]);
        }
    }
    ok &= WriteTail(file, ownerOverride);
    return ok;
}

bool CDBCup::ReadText(CKLFile& file, uint32_t version) {
    bool ok = file.ReadQuotedList(names, kNameWidth);
    // Older files carry short names of width 17; they are read and dropped.
    if (version != 0 && version < kVersionCupShortNamesBefore) {
        CompetitionNames shortNames;
        ok &= file.ReadQuotedList(shortNames, 17);
    }
    int32_t value = 0;
    ok &= file.ReadInt(value);
    allocation = static_cast<uint16_t>(value);
    ok &= ReadExtraText(file);
    // Before format 0x2006 these fields are absent and keep their values.
    if (VersionUpper(version) >= 0x2006) {
        int16_t word = 0;
        ok &= file.ReadShort(word);
        cupWord = static_cast<uint16_t>(word);
        ok &= file.ReadInt(cupValue);
    }
    if (allocation == 0) {
        return ok;
    }
    ok &= ReadMatchdayRecords(file, kDaySlots - 1, 2 * Rounds());
    for (int slot = FirstRoundSlot(); slot < kRoundSlots; ++slot) {
        for (int index = 0; index < 4; ++index) {
            ok &= file.ReadInt(roundMoney[static_cast<size_t>(index)][static_cast<size_t>(slot)]);
        }
    }
    ok &= ReadTail(file, version);
    // Done after ReadTail, because the sources it looks at are read there.
    level = static_cast<int8_t>(SourceLevel());
    scriptStart = Scripts().AllocationScriptCopy(allocation, Owner(), level);
    return ok;
}

void CDBCup::WriteBinary(CMemStream& stream, uint32_t, std::optional<int> ownerOverride) const {
    WriteBinaryHead(stream, ownerOverride);
    for (const std::string& name : names) {
        stream.PutString(name);
    }
    stream.PutWord(allocation);
    stream.PutWord(cupWord);
    // The binary record holds a zero dword where the text record holds cupValue.
    stream.PutDword(0);
    for (int variant = 0; variant < kVariants; ++variant) {
        PutMatchdays(stream, variant, kDaySlots - 1, MatchdayCount());
    }
    for (int slot = FirstRoundSlot(); slot < kRoundSlots; ++slot) {
        for (int index = 0; index < 4; ++index) {
            stream.PutDword(static_cast<uint32_t>(
                roundMoney[static_cast<size_t>(index)][static_cast<size_t>(slot)]));
        }
    }
    WriteBinaryTail(stream, ownerOverride);
}

// --- CDBRelSwitzerland

CDBRelSwitzerland::CDBRelSwitzerland(CompetitionId id, CompetitionId rootId) : CDBCup(id, rootId) {}

std::string_view CDBRelSwitzerland::TextTypeLine() const {
    return "DB_SWITZERLAND";
}

bool CDBRelSwitzerland::WriteExtraText(CKLFile& file) const {
    return file.WriteInt(level);
}

bool CDBRelSwitzerland::ReadExtraText(CKLFile& file) {
    // Written as an int but read back as one byte.
    uint8_t value = 0;
    const bool ok = file.ReadByte(value);
    level = static_cast<int8_t>(value);
    return ok;
}

}  // namespace kadrex
