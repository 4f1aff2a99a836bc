/*
 * Implements a knock-out round of one or two matchdays per variant. Both records write the days of
 * matchdays 1 and 2 for both variants, then the two leg-rule sets, then money. ReadText accepts
 * two day layouts chosen by version, clears every variant and places only the nonzero days.
 */
#include "competitions/dbround.h"

#include "competitions/keywordtable.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

CDBRound::CDBRound(CompetitionId id, CompetitionId rootId)
    : CDBCompetition(id, rootId, ENodeType::kRound) {}

int CDBRound::MatchdayCount() const {
    // Only legRules is consulted; legRules2 does not affect the count.
    return MatchdaysOfLegRules(legRules);
}

std::string CDBRound::MatchdayLabel(int matchday) const {
    return std::to_string(matchday);
}

uint32_t CDBRound::Validate(int variant, uint32_t limit) const {
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return 0;
    }
    // Unlike the league, there are no team checks, and the first target's errors are always merged
    // in.
    uint32_t errors = PlacedMatchdays(variant) != MatchdayCount() ? kValidateSeasonIncomplete : 0;
    if (const CDBCompetition* target = FirstTarget()) {
        errors |= target->Validate(variant, limit);
    }
    return errors;
}

bool CDBRound::WriteText(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = file.WriteString("; --------------------------------------");
    ok &= WriteHead(file, ownerOverride);
    ok &= file.WriteQuotedList(names);
    ok &= file.WriteInt(teamCount);
    ok &= file.WriteString(RoundKindKeywords().Name(static_cast<uint32_t>(roundKind)));
    // The order variant 0 matchdays 1 and 2, then variant 1, matches the newer read layout.
    ok &= file.WriteInt(MatchdayDay(0, 0));
    ok &= file.WriteInt(MatchdayDay(0, 1));
    ok &= file.WriteInt(MatchdayDay(1, 0));
    ok &= file.WriteInt(MatchdayDay(1, 1));
    ok &= file.WriteString(LegRuleKeywords().WriteBitSet(legRules));
    ok &= file.WriteString(LegRuleKeywords().WriteBitSet(legRules2));
    for (int32_t value : money) {
        ok &= file.WriteInt(value);
    }
    ok &= WriteTail(file, ownerOverride);
    return ok;
}

bool CDBRound::ReadText(CKLFile& file, uint32_t version) {
    bool ok = file.ReadQuotedList(names, kNameWidth);
    if (version != 0 && version < kVersionShortNamesBefore) {
        CompetitionNames shortNames;
        ok &= file.ReadQuotedList(shortNames, 17);
    }
    ok &= file.ReadInt(teamCount);
    std::string line;
    ok &= file.ReadString(line);
    roundKind = static_cast<int32_t>(RoundKindKeywords().Value(line));

    // days[variant][matchday - 1]
    int32_t days[kVariants][2] = {};
    // The parsed flags are stored even when the read failed; only the read result is returned.
    auto readLegs = [&](uint32_t& legs) {
        std::string text;
        const bool read = file.ReadString(text);
        legs = LegRuleKeywords().ReadFlagSet(text);
        return read;
    };
    // From upper version 0x2006 on, all four days come before both leg lines.
    if (VersionUpper(version) >= 0x2006) {
        ok &= file.ReadInt(days[0][0]);
        ok &= file.ReadInt(days[0][1]);
        ok &= file.ReadInt(days[1][0]);
        ok &= file.ReadInt(days[1][1]);
        ok &= readLegs(legRules);
        ok &= readLegs(legRules2);
    } else {
        // Older files and the scripts: each leg rule line follows the days of its matchday.
        ok &= file.ReadInt(days[0][0]);
        ok &= file.ReadInt(days[1][0]);
        ok &= readLegs(legRules);
        ok &= file.ReadInt(days[0][1]);
        ok &= file.ReadInt(days[1][1]);
        ok &= readLegs(legRules2);
    }
    for (int variant = 0; variant < kVariants; ++variant) {
        ClearMatchdays(variant);
        for (int matchday = 0; matchday < 2; ++matchday) {
            const int day = days[variant][matchday];
            // A day of 0 leaves that matchday unplaced. For example, days {120, 0} place only
            // matchday 1.
            if (day != 0) {
                SetMatchday(variant, day, matchday + 1);
            }
        }
    }
    for (int32_t& amount : money) {
        ok &= file.ReadInt(amount);
    }
    ok &= ReadTail(file, version);
    return ok;
}

void CDBRound::WriteBinary(CMemStream& stream, uint32_t, std::optional<int> ownerOverride) const {
    WriteBinaryHead(stream, ownerOverride);
    for (const std::string& name : names) {
        stream.PutString(name);
    }
    stream.PutDword(static_cast<uint32_t>(teamCount));
    // The days are written as 16-bit words.
    stream.PutWord(static_cast<uint16_t>(MatchdayDay(0, 0)));
    stream.PutWord(static_cast<uint16_t>(MatchdayDay(0, 1)));
    stream.PutWord(static_cast<uint16_t>(MatchdayDay(1, 0)));
    stream.PutWord(static_cast<uint16_t>(MatchdayDay(1, 1)));
    stream.PutDword(legRules);
    stream.PutDword(legRules2);
    for (int32_t value : money) {
        stream.PutDword(static_cast<uint32_t>(value));
    }
    WriteBinaryTail(stream, ownerOverride);
}

}  // namespace kadrex
