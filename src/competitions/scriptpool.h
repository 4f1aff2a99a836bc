#pragma once
// The world-wide store of qualification scripts. Every competition node names the first entry
// of its script by index (`scriptStart`); a script runs up to and including the first entry
// with op 0. Entries are only ever appended: scripts of deleted nodes stay where they are, so
// an index once handed out stays valid for the pool's life.
//
// Index 0 always holds an empty script (a lone terminator), so a node that never read a
// script still names a valid, empty one.

#include <cstdint>
#include <span>
#include <vector>

#include "competitions/scriptentry.h"

namespace kadrex {

class CKLFile;
class CMemStream;

class ScriptPool {
public:
    ScriptPool();

    // Entries used and entries allocated; the allocation grows by 32 entries whenever it is
    // full.
    uint32_t Size() const { return static_cast<uint32_t>(entries_.size()); }
    uint32_t Capacity() const { return static_cast<uint32_t>(entries_.capacity()); }

    // Appends one entry and gives its index.
    uint32_t Append(const ScriptEntry& entry);
    // Appends the entries in order and gives the index of the first (the index the next
    // append would get when `entries` is empty).
    uint32_t Append(std::span<const ScriptEntry> entries);

    // The entry at `index`; nullptr outside the pool.
    const ScriptEntry* At(uint32_t index) const;
    // The script starting at `start`: its entries up to and including the first op-0 entry.
    // A script that runs into the end of the pool ends there without a terminator; an index
    // outside the pool gives an empty span.
    std::span<const ScriptEntry> Script(uint32_t start) const;

    // Back to the new state (the empty script at index 0 only).
    void Clear();

private:
    std::vector<ScriptEntry> entries_;
};

// Reads a script's text form into the pool and gives the index of its first entry: a count
// line, then that many entries (ScriptEntry::ReadText; a reference with a negative owner gets
// `owner`), then a terminator (op 0) repeating the last entry's other words is appended.
// Reading stops early, keeping what was read, at a marker line or the end of the data; a
// negative count reads no entry. An END_OF_ENTRY entry among them ends the script there (the
// lines of the entries behind it are still read, and dropped).
uint32_t ReadScript(CKLFile& stream, ScriptPool& pool, int owner);
// The same into a list of its own, terminator included.
std::vector<ScriptEntry> ReadScriptEntries(CKLFile& stream, int owner);

// Writes the script at `start`: a count line with the number of entries before the
// terminator, then each entry's text form. False when the stream refused a line.
bool WriteScript(CKLFile& stream, const ScriptPool& pool, uint32_t start);
// The same for a script held in a list: its entries up to the first op-0 entry are written.
bool WriteScriptEntries(CKLFile& stream, std::span<const ScriptEntry> script);

// The binary form: every entry from `start` through the terminator as a 12-byte block. A
// script without a terminator in the pool (or outside it) is closed by an all-zero
// terminator, so the game always finds the end.
void WriteScriptBinary(CMemStream& stream, const ScriptPool& pool, uint32_t start);
void WriteScriptEntriesBinary(CMemStream& stream, std::span<const ScriptEntry> script);

}  // namespace kadrex
