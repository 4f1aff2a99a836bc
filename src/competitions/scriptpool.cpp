/*
 * Keeps every qualification script in one growing vector of ScriptEntry. A script is addressed by
 * the index of its first entry and runs through the first END_OF_ENTRY entry. Reading parses a
 * script's text into a terminated list and appends it, returning its start. The text and binary
 * writers take the span that Script gives for a start and cut it at the terminator themselves.
 */
#include "competitions/scriptpool.h"

#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

namespace {

constexpr uint32_t kGrowth = 32;

// Gives the prefix through the first END_OF_ENTRY entry, terminator included, or the whole span
// when there is none.
std::span<const ScriptEntry> UpToTerminator(std::span<const ScriptEntry> entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].op == kOpEndOfEntry) {
            return entries.first(i + 1);
        }
    }
    return entries;
}

}  // namespace

ScriptPool::ScriptPool() {
    Clear();
}

uint32_t ScriptPool::Append(const ScriptEntry& entry) {
    // Capacity is raised in steps of 32 rather than left to the vector's own growth.
    if (entries_.size() == entries_.capacity()) {
        entries_.reserve(entries_.capacity() + kGrowth);
    }
    entries_.push_back(entry);
    return static_cast<uint32_t>(entries_.size() - 1);
}

uint32_t ScriptPool::Append(std::span<const ScriptEntry> entries) {
    const uint32_t first = Size();
    if (entries_.capacity() - entries_.size() < entries.size()) {
        const size_t needed = entries_.size() + entries.size();
        // Rounds up to a multiple of 32: 40 entries plus 30 need 70, so 96 are reserved.
        entries_.reserve((needed + kGrowth - 1) / kGrowth * kGrowth);
    }
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    return first;
}

const ScriptEntry* ScriptPool::At(uint32_t index) const {
    return index < entries_.size() ? &entries_[index] : nullptr;
}

std::span<const ScriptEntry> ScriptPool::Script(uint32_t start) const {
    if (start >= entries_.size()) {
        return {};
    }
    return UpToTerminator(std::span<const ScriptEntry>(entries_).subspan(start));
}

void ScriptPool::Clear() {
    entries_.clear();
    // Releasing the memory first lets the new reservation start again at 32 entries.
    entries_.shrink_to_fit();
    entries_.reserve(kGrowth);
    // Index 0 holds a default entry, the empty script that a node without a script can name.
    entries_.push_back(ScriptEntry{});
}

std::vector<ScriptEntry> ReadScriptEntries(CKLFile& stream, int owner) {
    std::vector<ScriptEntry> script;
    int32_t count = 0;
    stream.ReadInt(count);
    ScriptEntry entry;
    // Each entry needs a line of its own, so a count beyond the lines left ends at the data's
    // end instead of reserving or looping for it.
    for (int32_t i = 0; i < count; ++i) {
        if (!ScriptEntry::ReadText(stream, owner, entry)) {
            break;
        }
        script.push_back(entry);
    }
    // The terminator copies the last entry read, or a default entry when none was read; only its
    // op changes.
    ScriptEntry terminator = entry;
    terminator.op = kOpEndOfEntry;
    script.push_back(terminator);
    // An END_OF_ENTRY line among the entries ends the script there; what follows it could
    // never be reached, so it is not kept.
    script.resize(UpToTerminator(script).size());
    return script;
}

uint32_t ReadScript(CKLFile& stream, ScriptPool& pool, int owner) {
    const std::vector<ScriptEntry> script = ReadScriptEntries(stream, owner);
    return pool.Append(script);
}

bool WriteScriptEntries(CKLFile& stream, std::span<const ScriptEntry> script) {
    size_t count = 0;
    while (count < script.size() && script[count].op != kOpEndOfEntry) {
        ++count;
    }
    bool ok = stream.WriteInt(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        // Writing goes on after a refused line, and the result is false if any line failed.
        ok = script[i].WriteText(stream) && ok;
    }
    return ok;
}

bool WriteScript(CKLFile& stream, const ScriptPool& pool, uint32_t start) {
    return WriteScriptEntries(stream, pool.Script(start));
}

void WriteScriptEntriesBinary(CMemStream& stream, std::span<const ScriptEntry> script) {
    const std::span<const ScriptEntry> used = UpToTerminator(script);
    for (const ScriptEntry& entry : used) {
        entry.WriteBinary(stream);
    }
    // A span without a terminator, an empty span included, gets a default entry written after it.
    if (used.empty() || used.back().op != kOpEndOfEntry) {
        ScriptEntry{}.WriteBinary(stream);
    }
}

void WriteScriptBinary(CMemStream& stream, const ScriptPool& pool, uint32_t start) {
    WriteScriptEntriesBinary(stream, pool.Script(start));
}

}  // namespace kadrex
