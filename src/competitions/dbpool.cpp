/*
 * Implements a pool: a team list capped at 120 entries with no zero-id or maxTeams check, plus up
 * to three competition ids to check at the draw. The text record holds a zero short, the group
 * count, the sort keyword, the check count and ids, and four zero ints; the binary record drops
 * the zeros.
 */
#include "competitions/dbpool.h"

#include <algorithm>

#include "competitions/keywordtable.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

CDBPool::CDBPool(CompetitionId id, CompetitionId rootId)
    : CDBCompetition(id, rootId, ENodeType::kPool) {}

// Searches only the first teamCount_ slots.
int CDBPool::FindTeam(ClubRef id) const {
    const auto teams = Teams();
    const auto it = std::find(teams.begin(), teams.end(), id);
    return it == teams.end() ? -1 : static_cast<int>(it - teams.begin());
}

bool CDBPool::AddTeam(ClubRef id) {
    // A duplicate reports success even when the pool is full.
    if (FindTeam(id) >= 0) {
        return true;
    }
    if (teamCount_ >= kTeamCapacity) {
        return false;
    }
    teams_[static_cast<size_t>(teamCount_++)] = id;
    return true;
}

void CDBPool::ClearTeams() {
    teams_.fill(0);
    teamCount_ = 0;
}

bool CDBPool::WriteText(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = WriteHead(file, ownerOverride);
    // This placeholder is read back and discarded.
    ok &= file.WriteShort(0);
    ok &= file.WriteShort(static_cast<int16_t>(groupCount));
    ok &= file.WriteString(PoolSortKeywords().WriteEnumWithFlags(sortRule));
    ok &= file.WriteString("; how many comps to check");
    const auto checks = CheckIds();
    // CheckIds is capped at 3, so a checkCount above 3 never reaches the file.
    ok &= file.WriteShort(static_cast<int16_t>(checks.size()));
    ok &= file.WriteString("; which comps to check");
    for (CompetitionId id : checks) {
        ok &= file.WriteString(FormatCompetitionId(id, ownerOverride));
    }
    // These are placeholders, read back into an unused variable.
    for (int i = 0; i < 4; ++i) {
        ok &= file.WriteInt(0);
    }
    ok &= WriteTail(file, ownerOverride);
    return ok;
}

bool CDBPool::ReadText(CKLFile& file, uint32_t version) {
    int16_t value = 0;
    bool ok = file.ReadShort(value);  // always 0
    ok &= file.ReadShort(value);
    groupCount = static_cast<uint16_t>(value);
    std::string line;
    ok &= file.ReadString(line);
    sortRule = static_cast<uint16_t>(PoolSortKeywords().ReadFlagSet(line));
    ok &= file.ReadShort(value);
    // Every announced id line is read; the first three that hold an id are kept.
    checkCount = 0;
    checkIds.fill(CompetitionId());
    // A negative count reads nothing; a failed read stops the loop and marks failure.
    for (int i = 0; i < value; ++i) {
        if (!file.ReadString(line)) {
            ok = false;
            break;
        }
        // Ids are parsed against the tree owner; lines that parse to no id are skipped.
        const auto id = ParseCompetitionId(line, TreeOwner());
        if (id && checkCount < kMaxChecks) {
            checkIds[checkCount++] = *id;
        }
    }
    int32_t unused = 0;
    for (int i = 0; i < 4; ++i) {
        ok &= file.ReadInt(unused);
    }
    ok &= ReadTail(file, version);
    return ok;
}

void CDBPool::WriteBinary(CMemStream& stream, uint32_t, std::optional<int> ownerOverride) const {
    WriteBinaryHead(stream, ownerOverride);
    stream.PutWord(groupCount);
    stream.PutWord(sortRule);
    const auto checks = CheckIds();
    stream.PutWord(static_cast<uint16_t>(checks.size()));
    for (CompetitionId id : checks) {
        // With an override, each id passes through WithOwner before its value is written.
        stream.PutDword(ownerOverride ? id.WithOwner(*ownerOverride).Value() : id.Value());
    }
    WriteBinaryTail(stream, ownerOverride);
}

}  // namespace kadrex
