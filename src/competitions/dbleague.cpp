/*
 * Implements the league team list and the league's text and binary records. CDBLeagueBase keeps
 * its teams packed in the first teamCount_ slots of a fixed array, with 0 in every slot after
 * them, and AddTeamAt, RemoveTeam and ClearTeams keep that packing. CDBLeague sizes its fixture
 * list from maxTeams and rounds, so ReadText must read those values before the matchdays and
 * fixtures. Teams read from text stay text references, marked by teamsAreText_, until
 * TeamsFromTextReferences converts them; both writers pass such teams through unchanged and
 * convert the others through the world.
 */
#include "competitions/dbleague.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "competitions/competitionregistry.h"
#include "competitions/keywordtable.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/buildreportsink.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The factors go into the game's files as 32-bit floats: per cent / 100.
uint32_t PercentAsFloatBits(uint8_t percent) {
    // A factor of 150 per cent becomes 1.5f, and the dword carries that float's bit pattern rather
    // than an integer.
    return std::bit_cast<uint32_t>(static_cast<float>(percent) / 100.0f);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Up to 8 hexadecimal digits from the start of the item (leading blanks skipped).
uint32_t ParseHexItem(std::string_view item) {
    // Parsing stops at the first non-hex character, so an empty or non-hex item yields 0; " 1a"
    // yields 0x1A.
    size_t pos = 0;
    while (pos < item.size() && (item[pos] == ' ' || item[pos] == '\t')) {
        ++pos;
    }
    uint32_t value = 0;
    // A ninth digit is ignored, so the shifts can never push digits out of the 32 bits.
    for (int digits = 0; digits < 8 && pos < item.size() && IsHexDigit(item[pos]);
         ++digits, ++pos) {
        const char c = item[pos];
        // Uppercase letters lie between '9' and 'a' in ASCII, so once c is above '9', c <= 'F'
        // selects A to F and the rest are a to f.
        const uint32_t digit = c <= '9'   ? static_cast<uint32_t>(c - '0')
                               : c <= 'F' ? static_cast<uint32_t>(c - 'A' + 10)
                                          : static_cast<uint32_t>(c - 'a' + 10);
        value = (value << 4) | digit;
    }
    return value;
}

}  // namespace

// --- CDBLeagueBase

CDBLeagueBase::CDBLeagueBase(CompetitionId id, CompetitionId rootId, ENodeType type)
    : CDBCompetition(id, rootId, type) {}

// Searches only the used slots and returns the index, or -1 when the id is absent.
int CDBLeagueBase::FindTeam(ClubRef id) const {
    const auto teams = Teams();
    const auto it = std::find(teams.begin(), teams.end(), id);
    return it == teams.end() ? -1 : static_cast<int>(it - teams.begin());
}

bool CDBLeagueBase::AddTeam(ClubRef id) {
    // Inserting at teamCount_ is an append, so AddTeam makes the same checks as AddTeamAt.
    return AddTeamAt(id, teamCount_);
}

bool CDBLeagueBase::AddTeamAt(ClubRef id, int position) {
    if ((id & 0xFFFF) == 0) {
        return false;
    }
    // The duplicate check comes before the capacity check, so a full league still reports success
    // for a team it already holds.
    if (FindTeam(id) >= 0) {
        return true;
    }
    // maxTeams can be set below the current count; in that case nothing more can be added.
    if (static_cast<uint32_t>(teamCount_) >= maxTeams || teamCount_ >= kTeamCapacity) {
        return false;
    }
    position = std::clamp(position, 0, teamCount_);
    // This shifts slots position..count-1 up by one; copy_backward is used because the ranges
    // overlap. Inserting X at 1 into A,B,C gives A,X,B,C. The capacity check above keeps
    // teamCount_ + 1 within 100.
    std::copy_backward(teams_.begin() + position, teams_.begin() + teamCount_,
                       teams_.begin() + teamCount_ + 1);
    teams_[static_cast<size_t>(position)] = id;
    ++teamCount_;
    return true;
}

bool CDBLeagueBase::RemoveTeam(ClubRef id) {
    const int index = FindTeam(id);
    if (index < 0) {
        return false;
    }
    // Later teams move down by one, and the vacated last slot is zeroed so that the slots past the
    // count stay 0.
    std::copy(teams_.begin() + index + 1, teams_.begin() + teamCount_, teams_.begin() + index);
    --teamCount_;
    teams_[static_cast<size_t>(teamCount_)] = 0;
    return true;
}

void CDBLeagueBase::SetTeams(std::span<const ClubRef> teams) {
    teams_.fill(0);
    // Input beyond 100 teams is dropped, and maxTeams, zero ids and duplicates are not checked.
    teamCount_ = static_cast<int32_t>(std::min<size_t>(teams.size(), kTeamCapacity));
    std::copy_n(teams.begin(), teamCount_, teams_.begin());
}

void CDBLeagueBase::ClearTeams() {
    teams_.fill(0);
    teamCount_ = 0;
}

void CDBLeagueBase::SetTeam(int index, ClubRef id) {
    if (index >= 0 && index < teamCount_) {
        // No duplicate or zero-id check is made here.
        teams_[static_cast<size_t>(index)] = id;
    }
}

// --- CDBLeague

CDBLeague::CDBLeague(CompetitionId id, CompetitionId rootId)
    : CDBLeagueBase(id, rootId, ENodeType::kLeague) {
    // With the defaults of 18 teams and 2 rounds, this gives 34 rows of 9 pairings.
    ResizeFixtures();
}

int CDBLeague::MatchdayCount() const {
    const int teams = static_cast<int>(std::min<uint32_t>(maxTeams, kTeamCapacity));
    // An odd count gains a bye: 17 teams count as 18, giving 17 matchdays per round. With 0 teams
    // the result is max(-1, 0) = 0.
    const int even = teams + (teams & 1);
    return std::max(even - 1, 0) * rounds;
}

void CDBLeague::ResizeFixtures() {
    const int teams = static_cast<int>(std::min<uint32_t>(maxTeams, kTeamCapacity));
    // The column count uses the unrounded team count, so 17 teams give 8 pairings per row.
    fixtures.Resize(MatchdayCount(), teams / 2);
}

ClubRef CDBLeague::ExportedTeam(int index) const {
    const ClubRef team = teams_[static_cast<size_t>(index)];
    const CWorld* world = World();
    // Text references are already in text form, and without a world the raw reference is written.
    return world != nullptr && !teamsAreText_ ? world->ToTextReference(team) : team;
}

void CDBLeague::TeamsFromTextReferences(const CWorld& world) {
    if (!teamsAreText_) {
        return;
    }
    for (int i = 0; i < teamCount_; ++i) {
        teams_[static_cast<size_t>(i)] = world.FromTextReference(teams_[static_cast<size_t>(i)]);
    }
    // Clearing the flag makes a second call do nothing.
    teamsAreText_ = false;
}

bool CDBLeague::WriteText(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = WriteHead(file, ownerOverride);
    ok &= file.WriteQuotedList(names);
    ok &= file.WriteInt(static_cast<int32_t>(maxTeams));
    ok &= file.WriteInt(level);
    ok &= file.WriteString(RelegationRuleKeywords().WriteEnumWithFlags(relegationRule));
    ok &= file.WriteByte(extraRule);
    ok &= file.WriteInt(rounds);
    // The round kind line is always written as ROUND_GROUP1; roundKind is not consulted here.
    ok &= file.WriteString("ROUND_GROUP1");
    ok &= file.WriteByte(attendanceFactor);
    ok &= file.WriteByte(wageFactor);
    ok &= file.WriteString(";");

    std::string teams;
    // The teams are written as comma-separated hex without leading zeros, for example
    // "1a0005,1a0007".
    for (int i = 0; i < teamCount_; ++i) {
        char item[16];
        std::snprintf(item, sizeof item, i == 0 ? "%x" : ",%x", ExportedTeam(i));
        teams += item;
    }
    ok &= file.WriteBegin("TEAMS");
    ok &= file.WriteString(teams);
    ok &= file.WriteEnd("TEAMS");
    ok &= file.WriteString(";");
    ok &= WriteMatchdayRecords(file, 364, MatchdayCount());
    ok &= file.WriteString(";");
    ok &= fixtures.WriteText(file);
    for (int32_t value : money) {
        ok &= file.WriteInt(value);
    }
    ok &= file.WriteByte(transferFlags);
    ok &= file.WriteInt(static_cast<int32_t>(loanLimits));
    ok &= file.WriteInt(static_cast<int32_t>(squadRules));
    ok &= WriteTail(file, ownerOverride);
    return ok;
}

bool CDBLeague::ReadText(CKLFile& file, uint32_t version) {
    bool ok = file.ReadQuotedList(names, kNameWidth);
    // Older versions carry a short-name list, which is read and discarded.
    if (version != 0 && version < kVersionShortNamesBefore) {
        CompetitionNames shortNames;
        ok &= file.ReadQuotedList(shortNames, 17);
    }
    int32_t value = 0;
    ok &= file.ReadInt(value);
    // The team area holds 100 teams; a larger size could never be filled.
    maxTeams = static_cast<uint32_t>(std::clamp(value, 0, kTeamCapacity));
    ok &= file.ReadInt(value);
    level = static_cast<int8_t>(value);
    std::string line;
    ok &= file.ReadString(line);
    // The flag set is stored in 8 bits.
    relegationRule = static_cast<uint8_t>(RelegationRuleKeywords().ReadFlagSet(line));
    ok &= file.ReadByte(extraRule);
    ok &= file.ReadInt(value);
    rounds = static_cast<uint8_t>(value);
    line.clear();
    ok &= file.ReadString(line);
    roundKind = static_cast<int32_t>(RoundKindKeywords().Value(line));
    ok &= file.ReadByte(attendanceFactor);
    ok &= file.ReadByte(wageFactor);

    ClearTeams();
    // The flag is set before parsing so that AddTeam stores the raw text references and the
    // writers echo them back.
    teamsAreText_ = true;
    if (file.SeekBegin("TEAMS")) {
        std::string_view teams;
        if (file.ReadLine(teams)) {
            bool first = true;
            while (true) {
                const size_t comma = teams.find(',');
                const ClubRef team = ParseHexItem(teams.substr(0, comma));
                // The first item is always offered; a later one only when bits 16 to 23 are
                // nonzero. "1a0005,0,1a0007" therefore skips the 0. AddTeam also stops once the
                // maxTeams read above is reached.
                if (first || (team & 0x00FF0000) != 0) {
                    AddTeam(team);
                }
                first = false;
                if (comma == std::string_view::npos) {
                    break;
                }
                teams.remove_prefix(comma + 1);
            }
        }
        file.SeekEnd("TEAMS");
    } else {
        // A missing TEAMS block marks failure, but reading goes on.
        ok = false;
    }

    ok &= ReadMatchdayRecords(file, 364, MatchdayCount());
    // The fixture list is resized only after maxTeams and rounds are known, and is then read with
    // its new column count.
    ResizeFixtures();
    ok &= fixtures.ReadText(file, MatchdayCount(), fixtures.Columns());
    for (int32_t& amount : money) {
        ok &= file.ReadInt(amount);
    }
    ok &= file.ReadByte(transferFlags);
    ok &= file.ReadInt(value);
    loanLimits = static_cast<uint32_t>(value);
    ok &= file.ReadInt(value);
    squadRules = static_cast<uint32_t>(value);
    ok &= ReadTail(file, version);
    return ok;
}

void CDBLeague::WriteBinary(CMemStream& stream, uint32_t flags,
                            std::optional<int> ownerOverride) const {
    // The field order matches the text record, except that names are plain strings, factors are
    // floats and the team count precedes the teams.
    WriteBinaryHead(stream, ownerOverride);
    for (const std::string& name : names) {
        stream.PutString(name);
    }
    stream.PutDword(maxTeams);
    stream.PutByte(static_cast<uint8_t>(level));
    stream.PutByte(relegationRule);
    stream.PutByte(extraRule);
    stream.PutByte(rounds);
    stream.PutDword(PercentAsFloatBits(attendanceFactor));
    stream.PutDword(PercentAsFloatBits(wageFactor));
    stream.PutDword(static_cast<uint32_t>(teamCount_));
    const CWorld* world = World();
    for (int i = 0; i < teamCount_; ++i) {
        const ClubRef team = teams_[static_cast<size_t>(i)];
        // Untranslated text references are written as they are.
        stream.PutDword(world != nullptr && !teamsAreText_ ? world->ToStoredReference(team) : team);
    }
    // The matchdays of every variant are written, not only one.
    for (int variant = 0; variant < kVariants; ++variant) {
        PutMatchdays(stream, variant, 364, MatchdayCount());
    }
    fixtures.WriteBinary(stream);
    for (int32_t value : money) {
        stream.PutDword(static_cast<uint32_t>(value));
    }
    stream.PutByte(transferFlags);
    stream.PutDword(loanLimits);
    stream.PutDword(squadRules);
    WriteBinaryTail(stream, ownerOverride);
    // The side report is written once, in the pass that fills the buffer.
    const CompetitionRegistry* registry = Registry();
    // A stream that is only measuring its size skips the report, and so does a missing registry or
    // report sink.
    if ((flags & kBuildFlagMappingLeagues) != 0 && !stream.Measuring() && registry != nullptr &&
        registry->reports != nullptr) {
        registry->reports->League(*this);
    }
}

std::string CDBLeague::MatchdayLabel(int matchday) const {
    // The label is the matchday number itself.
    return std::to_string(matchday);
}

uint32_t CDBLeague::Validate(int variant, uint32_t limit) const {
    CWalkGuard guard(*this);
    // A node already being walked returns 0, which stops cycles through the targets.
    if (!guard.Entered()) {
        return 0;
    }
    uint32_t errors = 0;
    const auto cells = fixtures.Cells();
    // Any zero cell is an empty pairing.
    if (std::find(cells.begin(), cells.end(), uint8_t{0}) != cells.end()) {
        errors |= kValidateFixturesIncomplete;
    }
    if (PlacedMatchdays(variant) != MatchdayCount()) {
        errors |= kValidateSeasonIncomplete;
    }
    const auto teams = Teams();
    // These checks form an else-if chain, so the first target is validated only when neither team
    // error applies.
    if (Sources().empty() && static_cast<uint32_t>(teamCount_) != maxTeams) {
        errors |= kValidateTooFewTeams;
    } else if (Owner() >= 1 && Owner() <= 205 && level < static_cast<int>(limit & 0xFF) &&
               std::any_of(teams.begin(), teams.end(), IsSecondTeam)) {
        errors |= kValidateReserveTeams;
    } else if (const CDBCompetition* target = FirstTarget()) {
        errors |= target->Validate(variant, limit);
    }
    return errors;
}

}  // namespace kadrex
