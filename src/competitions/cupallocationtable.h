#pragma once
// The program's cup formats, numbered from 1 (0 means no cup), read from CupAlloc.txt.
//
// Text form (a tagged text stream):
//   N                     the number of slots; slot 0 stays empty, so allocations are 1 … N-1
//   %INDEX%CUP1           one record per allocation; a missing record leaves its slot empty
//   FA                    the cup class keyword
//   Coupe Nationale       the name line (or a character and an ID_ keyword naming a string)
//   0                     a flag byte, kept for the game
//   3                     the number of rounds R (at most 10)
//   { 1, 3, 16, 16, 0, 0, ROUND_QUARTERFINAL, BEG_1ST_LEG, BEG_WITH_PENALTY }   R round lines
//   …
//   1                     the entry script (count, entries; see ScriptEntry)
//   GET_TAB_LEVEL_X_TO_Y
//   …
//   %INDEXEND%CUP1
//
// Binary form (for the game): the slot count N as a dword; for every slot that holds an
// allocation its number as a dword, its round specs as one block (R × 20 bytes), its script
// entries through the terminator as 12-byte blocks; finally the dword 0xFFFFFFFF.

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "competitions/cupallocation.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class ScriptPool;

class CupAllocationTable {
public:
    // The most slots a table keeps: a cup names its allocation with 16 bits.
    static constexpr uint32_t kMaxSlots = 65536;

    // The number of slots N (allocations 1 … N - 1 may exist); 0 for an empty table.
    uint32_t SlotCount() const { return slotCount_; }
    // The allocation with that number; nullptr for 0, an empty slot or a number beyond N.
    const CupAllocation* Find(uint32_t number) const;
    CupAllocation* Find(uint32_t number);
    // Puts an allocation into slot `number` (1 … kMaxSlots - 1), raising the slot count as
    // needed. False for a number outside that range.
    bool Set(uint32_t number, CupAllocation allocation);
    // Empties slot `number`; the slot count stays.
    void Remove(uint32_t number);
    // The numbers of the allocations of one class, ascending (the cup page's choices).
    std::vector<uint32_t> OfClass(uint16_t cupClass) const;
    void Clear() {
        slots_.clear();
        slotCount_ = 0;
    }

    // Reads CupAlloc.txt from `scriptFolder` (the name looked up case-insensitively). A missing
    // file leaves the table empty and gives false. The table is replaced by what was read.
    bool Load(const std::filesystem::path& scriptFolder);
    // Reads the text form from a stream positioned at the slot count. The slot count is cut to
    // kMaxSlots; malformed records keep what could be read.
    void Read(CKLFile& stream);
    // Writes the text form (a comment line, the slot count and every record).
    bool Write(CKLFile& stream) const;
    // Writes CupAlloc.txt into `scriptFolder` (safely replacing the file). False on failure.
    bool Save(const std::filesystem::path& scriptFolder) const;
    // The binary form.
    void WriteBinary(CMemStream& stream) const;

    bool operator==(const CupAllocationTable&) const = default;

private:
    uint32_t slotCount_ = 0;
    std::map<uint32_t, CupAllocation> slots_;  // the filled slots
};

// The file name of the allocations in the script folder.
inline constexpr const char* kCupAllocFileName = "CupAlloc.txt";

// Gives a cup its own copy of its allocation's script: the entries (terminator included) are
// appended to the pool and the index of the first is returned. In every copied entry except
// op 0 and op 31 `owner` is OR-ed into the top byte of the reference; the level of ops 9, 11
// and 26 is replaced, 65535 by `sourceLevel` and 65534 by `sourceLevel` + 1. An allocation
// that does not exist gives the pool's empty script (index 0).
uint32_t AllocationScriptCopy(const CupAllocationTable& allocations, ScriptPool& pool,
                              uint32_t allocation, uint8_t owner, int sourceLevel);

}  // namespace kadrex
