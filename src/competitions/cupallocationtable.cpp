/*
 * Holds the numbered cup allocations in a map and moves them between tagged text records, the
 * game's binary stream and a cup's script pool. Load and Read clear the table, then fill slots 1
 * to N-1 from records tagged CUPn. Write and WriteBinary walk the map in ascending number.
 * slotCount_ is kept apart from the map, so empty slots still count toward N. AllocationScriptCopy
 * looks up one allocation, stamps the owner into its references, resolves level placeholders and
 * appends the result to the pool.
 */
#include "competitions/cupallocationtable.h"

#include <algorithm>
#include <string>

#include "competitions/scriptpool.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

namespace {

// Tag(7) gives "CUP7", the begin and end marker of slot 7's record.
std::string Tag(uint32_t number) {
    return "CUP" + std::to_string(number);
}

// Reads one allocation record's values (behind its begin marker).
CupAllocation ReadAllocation(CKLFile& stream) {
    CupAllocation allocation;
    std::string line;
    // When the class line cannot be read, the class becomes FA rather than the struct's misc
    // default.
    if (stream.ReadString(line)) {
        allocation.cupClass = static_cast<uint16_t>(CupClassKeywords().Value(line));
    } else {
        allocation.cupClass = kCupClassFa;
    }
    line.clear();
    stream.ReadString(line, CupAllocation::kMaxName + 1);
    // SetNameLine cuts the line to kMaxName characters and derives the shown name from it.
    allocation.SetNameLine(line);
    stream.ReadByte(allocation.flags);
    int32_t rounds = 0;
    stream.ReadInt(rounds);
    // A negative round count reads no rounds; a count of 12 is cut to 10.
    rounds = std::clamp(rounds, 0, CupAllocation::kMaxRounds);
    for (int32_t i = 0; i < rounds; ++i) {
        // A failed read ends the rounds early; the rounds read so far are kept.
        if (!stream.ReadString(line)) {
            break;
        }
        allocation.rounds.push_back(CupRoundSpec::FromText(line));
    }
    // References are read with owner 0; AllocationScriptCopy adds the real owner later.
    allocation.script = ReadScriptEntries(stream, 0);
    return allocation;
}

}  // namespace

const CupAllocation* CupAllocationTable::Find(uint32_t number) const {
    const auto it = slots_.find(number);
    return it != slots_.end() ? &it->second : nullptr;
}

CupAllocation* CupAllocationTable::Find(uint32_t number) {
    const auto it = slots_.find(number);
    return it != slots_.end() ? &it->second : nullptr;
}

bool CupAllocationTable::Set(uint32_t number, CupAllocation allocation) {
    // Slot 0 means "no cup", and 65536 or more would not fit the 16-bit number a cup stores.
    if (number == 0 || number >= kMaxSlots) {
        return false;
    }
    // Setting slot 5 in a table of 3 slots raises the count to 6; a lower number leaves the count
    // as it is.
    slotCount_ = std::max(slotCount_, number + 1);
    slots_[number] = std::move(allocation);
    return true;
}

void CupAllocationTable::Remove(uint32_t number) {
    // slotCount_ is left alone, so the numbers of the other allocations and the written slot count
    // stay the same.
    slots_.erase(number);
}

std::vector<uint32_t> CupAllocationTable::OfClass(uint16_t cupClass) const {
    std::vector<uint32_t> numbers;
    for (const auto& [number, allocation] : slots_) {
        if (allocation.cupClass == cupClass) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

bool CupAllocationTable::Load(const std::filesystem::path& scriptFolder) {
    // Clearing before opening means a missing file leaves an empty table.
    Clear();
    CKLFile stream;
    if (!stream.OpenRead(scriptFolder / kCupAllocFileName)) {
        return false;
    }
    Read(stream);
    stream.Close();
    return true;
}

void CupAllocationTable::Read(CKLFile& stream) {
    Clear();
    int32_t count = 0;
    stream.ReadInt(count);
    // A count of 70000 becomes 65536, and a negative count becomes 0.
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kMaxSlots));
    slotCount_ = static_cast<uint32_t>(count);
    // Slot 0 never holds a record, so a count of 0 or 1 reads nothing.
    for (int32_t i = 1; i < count; ++i) {
        if (stream.AtEnd()) {
            break;  // no record can follow
        }
        const std::string tag = Tag(static_cast<uint32_t>(i));
        // A slot whose record is not found stays empty, and nothing is read for it.
        if (!stream.SeekBegin(tag)) {
            continue;
        }
        slots_[static_cast<uint32_t>(i)] = ReadAllocation(stream);
        // Moving to the end marker skips whatever the record reader left unread, so the next
        // record lookup starts after this one.
        stream.SeekEnd(tag);
    }
}

bool CupAllocationTable::Write(CKLFile& stream) const {
    // Each write is made before ok is checked (call && ok), so every line is still attempted after
    // a failure, and ok reports whether any write failed.
    bool ok = stream.WriteString("; Cup formats: the number of slots, then one record per format");
    ok = stream.WriteInt(static_cast<int32_t>(slotCount_)) && ok;
    for (const auto& [i, allocation] : slots_) {
        const std::string tag = Tag(i);
        ok = stream.WriteBegin(tag) && ok;
        ok = stream.WriteString(CupClassKeywords().Name(allocation.cupClass)) && ok;
        ok = stream.WriteString(allocation.nameLine) && ok;
        ok = stream.WriteByte(allocation.flags) && ok;
        // The count written is the real number of rounds, which matches the round lines that
        // follow.
        ok = stream.WriteInt(allocation.RoundCount()) && ok;
        for (const CupRoundSpec& round : allocation.rounds) {
            ok = stream.WriteString(round.ToText()) && ok;
        }
        ok = WriteScriptEntries(stream, allocation.script) && ok;
        ok = stream.WriteEnd(tag) && ok;
    }
    return ok;
}

bool CupAllocationTable::Save(const std::filesystem::path& scriptFolder) const {
    CKLFile stream;
    if (!stream.OpenWrite(scriptFolder / kCupAllocFileName)) {
        return false;
    }
    const bool ok = Write(stream);
    // Close runs even when Write failed; either failure makes the result false.
    return stream.Close() && ok;
}

void CupAllocationTable::WriteBinary(CMemStream& stream) const {
    // Only filled slots produce records; the reader finds the end at the 0xFFFFFFFF dword rather
    // than by counting.
    stream.PutDword(slotCount_);
    for (const auto& [i, allocation] : slots_) {
        stream.PutDword(i);
        std::vector<uint8_t> specs;
        // Each round contributes its 20 bytes from Bytes, in round order.
        specs.reserve(allocation.rounds.size() * 20);
        for (const CupRoundSpec& round : allocation.rounds) {
            const auto bytes = round.Bytes();
            specs.insert(specs.end(), bytes.begin(), bytes.end());
        }
        stream.PutBlock(specs);
        WriteScriptEntriesBinary(stream, allocation.script);
    }
    stream.PutDword(0xFFFFFFFFu);
}

uint32_t AllocationScriptCopy(const CupAllocationTable& allocations, ScriptPool& pool,
                              uint32_t allocation, uint8_t owner, int sourceLevel) {
    // Number 0, an empty slot or an unknown number gives 0, the pool's empty script.
    const CupAllocation* found = allocations.Find(allocation);
    if (found == nullptr) {
        return 0;
    }
    std::vector<ScriptEntry> copy;
    copy.reserve(found->script.size() + 1);
    for (const ScriptEntry& source : found->script) {
        ScriptEntry entry = source;
        // The terminator (op 0) and op 31 keep their reference. Every other entry gets the owner
        // in bits 24 to 31: owner 3 turns a reference of 0x12 into 0x03000012.
        if (entry.op != kOpEndOfEntry && entry.op != kOpUnknown) {
            entry.ref |= uint32_t{owner} << 24;
        }
        if (entry.op == kOpGetTabLevelXToY || entry.op == kOpGetTabLevelStartXToY ||
            entry.op == kOpGetTabLevelIndoor) {
            // For these level ops, 0xFFFF stands for the source level and 0xFFFE for the level
            // below it: with sourceLevel 2 they become 2 and 3.
            if (entry.W() == 0xFFFF) {
                entry.SetW(static_cast<uint16_t>(sourceLevel));
            } else if (entry.W() == 0xFFFE) {
                entry.SetW(static_cast<uint16_t>(sourceLevel + 1));
            }
        }
        copy.push_back(entry);
        // The copy ends at the first terminator; entries after it are not copied.
        if (entry.op == kOpEndOfEntry) {
            break;
        }
    }
    // A script without a terminator, or an empty one, gets a default entry appended, so every copy
    // in the pool ends with op 0.
    if (copy.empty() || copy.back().op != kOpEndOfEntry) {
        copy.push_back(ScriptEntry{});
    }
    return pool.Append(copy);
}

}  // namespace kadrex
