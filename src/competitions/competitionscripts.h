#pragma once
// The world's qualification scripts and cup formats: the script pool every node's script lives
// in and the cup allocations read from the script folder. Attached to a competition registry
// (CompetitionRegistry::SetScripts), it is what the node records read and write their scripts
// through and what cups take their rounds and scripts from.

#include <cstdint>
#include <filesystem>

#include "competitions/cupallocationtable.h"
#include "competitions/scriptaccess.h"
#include "competitions/scriptpool.h"

namespace kadrex {

class CCompetitionScripts : public CScriptAccess {
public:
    ScriptPool pool;
    CupAllocationTable allocations;

    // Reads the cup allocations from the script folder's CupAlloc.txt; a missing file leaves
    // none (and gives false).
    bool LoadCupAllocations(const std::filesystem::path& scriptFolder) {
        return allocations.Load(scriptFolder);
    }

    uint32_t ReadScript(CKLFile& file, int owner) override;
    bool WriteScript(CKLFile& file, uint32_t start) const override;
    void WriteScriptBinary(CMemStream& stream, uint32_t start) const override;
    int AllocationRounds(uint16_t allocation) const override;
    uint32_t AllocationRoundLegs(uint16_t allocation, int round) const override;
    int AllocationRoundKind(uint16_t allocation, int round) const override;
    uint32_t AllocationScriptCopy(uint16_t allocation, int owner, int level) override;

private:
    const CupRoundSpec* Round(uint16_t allocation, int round) const;
};

}  // namespace kadrex
