/*
 * Implements the script access interface over the owned script pool and cup allocation table,
 * mostly by forwarding to free functions with the pool or table filled in. The allocation queries
 * share one lookup, Round, which returns 0 or no round for an unknown allocation or a round index
 * out of range.
 */
#include "competitions/competitionscripts.h"

namespace kadrex {

uint32_t CCompetitionScripts::ReadScript(CKLFile& file, int owner) {
    return kadrex::ReadScript(file, pool, owner);
}

bool CCompetitionScripts::WriteScript(CKLFile& file, uint32_t start) const {
    return kadrex::WriteScript(file, pool, start);
}

void CCompetitionScripts::WriteScriptBinary(CMemStream& stream, uint32_t start) const {
    kadrex::WriteScriptBinary(stream, pool, start);
}

int CCompetitionScripts::AllocationRounds(uint16_t allocation) const {
    const CupAllocation* found = allocations.Find(allocation);
    // An allocation missing from the table reads as having no rounds.
    return found != nullptr ? found->RoundCount() : 0;
}

const CupRoundSpec* CCompetitionScripts::Round(uint16_t allocation, int round) const {
    const CupAllocation* found = allocations.Find(allocation);
    // The round index is checked against the allocation's round count, so negative or too-large
    // rounds give nullptr rather than indexing past rounds.
    if (found == nullptr || round < 0 || round >= found->RoundCount()) {
        return nullptr;
    }
    return &found->rounds[static_cast<size_t>(round)];
}

uint32_t CCompetitionScripts::AllocationRoundLegs(uint16_t allocation, int round) const {
    const CupRoundSpec* roundSpec = Round(allocation, round);
    return roundSpec != nullptr ? roundSpec->legRules : 0;
}

int CCompetitionScripts::AllocationRoundKind(uint16_t allocation, int round) const {
    const CupRoundSpec* roundSpec = Round(allocation, round);
    return roundSpec != nullptr ? roundSpec->roundKind : 0;
}

uint32_t CCompetitionScripts::AllocationScriptCopy(uint16_t allocation, int owner, int level) {
    // Only the low 8 bits of the owner pass through uint8_t, the same width as the owner byte of
    // an id. For example, 250, the international owner, passes unchanged.
    return kadrex::AllocationScriptCopy(allocations, pool, allocation, static_cast<uint8_t>(owner),
                                        level);
}

}  // namespace kadrex
