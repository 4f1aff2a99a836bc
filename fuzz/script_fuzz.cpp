// Feeds arbitrary bytes to the script readers: as a qualification script, as a cup allocation
// file and as a league-system node file read with the cup formats attached. What was read
// must write back and read again to the same thing (scripts and cup formats), and the binary
// writers must fill exactly what they measured, so a broken rule aborts, not only a bad
// memory access.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/cupallocationtable.h"
#include "competitions/noderecords.h"
#include "competitions/scriptfiles.h"
#include "competitions/scriptpool.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace {

using namespace kadrex;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Runs a binary writer twice (measuring, writing) and checks the buffer is filled exactly.
template <class Write>
void CheckBinary(Write write) {
    CMemStream stream;
    write(stream);
    Check(!stream.Overrun());
    if (stream.Size() == 0) {
        return;
    }
    Check(stream.Allocate());
    write(stream);
    Check(stream.Complete());
}

// The entries up to and including the first terminator.
std::vector<ScriptEntry> UpToTerminator(const std::vector<ScriptEntry>& script) {
    std::vector<ScriptEntry> used;
    for (const ScriptEntry& entry : script) {
        used.push_back(entry);
        if (entry.op == kOpEndOfEntry) {
            break;
        }
    }
    return used;
}

void FuzzScript(const std::string& bytes, int owner) {
    CKLFile in;
    in.OpenReadBuffer(bytes);
    const std::vector<ScriptEntry> script = ReadScriptEntries(in, owner);
    Check(!script.empty() && script.back().op == kOpEndOfEntry);

    CKLFile out;
    out.OpenWriteBuffer();
    Check(WriteScriptEntries(out, script));
    Check(out.Close());
    CKLFile again;
    again.OpenReadBuffer(out.Written());
    Check(UpToTerminator(ReadScriptEntries(again, owner)) == UpToTerminator(script));

    CheckBinary([&](CMemStream& stream) { WriteScriptEntriesBinary(stream, script); });
}

void FuzzAllocations(const std::string& bytes) {
    CupAllocationTable table;
    CKLFile in;
    in.OpenReadBuffer(bytes);
    table.Read(in);
    Check(table.SlotCount() <= CupAllocationTable::kMaxSlots);

    CKLFile out;
    out.OpenWriteBuffer();
    Check(table.Write(out));
    Check(out.Close());
    CupAllocationTable back;
    CKLFile again;
    again.OpenReadBuffer(out.Written());
    back.Read(again);
    Check(back == table);

    CheckBinary([&](CMemStream& stream) { table.WriteBinary(stream); });
}

void FuzzLeagueSystem(const std::string& bytes, const CupAllocationTable& formats) {
    CCompetitionScripts scripts;
    scripts.allocations = formats;
    CompetitionRegistry registry;
    registry.SetScripts(&scripts);
    CKLFile in;
    in.OpenReadBuffer(bytes);
    ReadNodeFile(in, registry, kLeagueSystemPrefix, CompetitionId(7, kKindRoot, 0),
                 kScriptFileVersion);
    CheckBinary([&](CMemStream& stream) { WriteRegistryBinary(stream, registry, 0); });
}

// A small set of cup formats for the node files to use.
CupAllocationTable MakeFormats() {
    CKLFile in;
    in.OpenReadBuffer(
        "3\r\n%INDEX%CUP1\r\nFA\r\nCoupe\r\n0\r\n2\r\n{ 1, 2, 4, 4, 0, 0, ROUND_SEMIFINAL, "
        "BEG_WITH_2_LEG }\r\n{ 2, 0, 2, 0, 0, 0, ROUND_FINAL, BEG_1ST_LEG }\r\n1\r\n"
        "GET_TAB_LEVEL_X_TO_Y\r\n65534\r\n1\r\n4\r\n%INDEXEND%CUP1\r\n");
    CupAllocationTable table;
    table.Read(in);
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CupAllocationTable formats = MakeFormats();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzScript(bytes, size > 0 ? data[0] % 3 - 1 : 0);
    FuzzAllocations(bytes);
    FuzzLeagueSystem(bytes, formats);
    return 0;
}
