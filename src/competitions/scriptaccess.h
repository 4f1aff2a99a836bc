#pragma once
// What the competition nodes need from the qualification-script module: reading and writing a
// node's script (the last part of every node record), and the cup allocations a cup is built
// from. The script module (script pool, cup allocation records) implements this interface and
// hands it to the world's competition registry; until it does, the registry uses NoScripts(),
// under which nodes have empty scripts and no cup allocation exists.

#include <cstdint>

#include "competitions/scriptentry.h"

namespace kadrex {

class CKLFile;
class CMemStream;

class CScriptAccess {
public:
    virtual ~CScriptAccess() = default;

    // Reads a node's script at the stream's position (its count line and entries) for the
    // tree of `owner` (negative owners in references become `owner`); returns the index of its
    // first entry in the world's script pool, which becomes the node's scriptStart.
    virtual uint32_t ReadScript(CKLFile& file, int owner) = 0;
    // Writes the script starting at `start` in its text form.
    virtual bool WriteScript(CKLFile& file, uint32_t start) const = 0;
    // Writes the entries from `start` through the terminating entry, each as PutBlock of its
    // 12 bytes.
    virtual void WriteScriptBinary(CMemStream& stream, uint32_t start) const = 0;

    // Cup allocation `allocation` (1..): its number of rounds R, 0 when it does not exist.
    virtual int AllocationRounds(uint16_t allocation) const = 0;
    // Round r (0..R-1) of an allocation: its BEG_ leg rules and its round kind (ROUND_
    // value); 0 for a round that does not exist.
    virtual uint32_t AllocationRoundLegs(uint16_t allocation, int round) const = 0;
    virtual int AllocationRoundKind(uint16_t allocation, int round) const = 0;
    // Appends to the script pool a copy of the allocation's script for a cup of `owner` whose
    // source level is `level`, and returns the index of its first entry.
    virtual uint32_t AllocationScriptCopy(uint16_t allocation, int owner, int level) = 0;
};

// The stand-in used while no script module is attached: reads nothing (the script is the
// last part of a record, so the record's end marker skips it), writes an empty script (text
// "0"; binary one zeroed terminating entry), knows no allocation and returns index 0.
CScriptAccess& NoScripts();

}  // namespace kadrex
