// Feeds arbitrary bytes to the node-file reader. The first byte chooses the format version the
// records are read with; the rest is the file. Every node read is then put through the model's
// operations, written back as text and read again, and written in its binary form twice
// (measuring, then writing), which must agree in size. A few input lines can make a league of
// 100 teams and 255 rounds, whose fixture list holds over a million pairings; writing such
// lists as text and reading them back would hold the run at a few inputs a second, so
// registries whose leagues hold more than kRoundTripLimit pairings in all skip the text round
// trip (the same code writes and reads every smaller list).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/dbcompetition.h"
#include "competitions/dbleague.h"
#include "competitions/noderecords.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace {

using namespace kadrex;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr uint32_t kVersions[] = {0, 1, 0x2005FFFF, 0x20060004};

constexpr size_t kRoundTripLimit = size_t{1} << 13;

// The pairings of every league's fixture list.
size_t FixturePairings(const CompetitionRegistry& registry) {
    size_t pairings = 0;
    for (const auto& [id, node] : registry.Nodes()) {
        if (const auto* league = dynamic_cast<const CDBLeague*>(node.get())) {
            pairings += static_cast<size_t>(league->fixtures.Rows()) *
                        static_cast<size_t>(league->fixtures.Columns());
        }
    }
    return pairings;
}

CCompetitionScripts& Scripts() {
    static CCompetitionScripts scripts = [] {
        CCompetitionScripts made;
        CupAllocation allocation;
        allocation.rounds.resize(3);
        allocation.rounds[1].legRules = 0x2;
        allocation.rounds[2].roundKind = 15;
        allocation.script = {ScriptEntry{13, 0x00010000, 0}, ScriptEntry{}};
        made.allocations.Set(1, allocation);
        made.allocations.Set(5, allocation);
        return made;
    }();
    return scripts;
}

std::string WriteText(const CompetitionRegistry& registry) {
    std::vector<const CDBCompetition*> nodes;
    for (const auto& [id, node] : registry.Nodes()) {
        nodes.push_back(node.get());
    }
    CKLFile out;
    out.OpenWriteBuffer();
    Check(WriteNodeFile(out, nodes, "LG"));
    Check(out.Close());
    return out.Written();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The script pool only grows; start every input from an empty one.
    Scripts().pool.Clear();
    const uint32_t version = kVersions[data[0] % std::size(kVersions)];
    CKLFile file;
    file.OpenReadBuffer(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    CompetitionRegistry registry;
    registry.SetScripts(&Scripts());
    const int read = ReadNodeFile(file, registry, "LG", CompetitionId(14, 0, 0), version);
    // Records with the same id replace each other.
    Check(read >= 0 && registry.Size() <= static_cast<size_t>(read));

    for (const auto& [id, node] : registry.Nodes()) {
        node->Validate(0, 1);
        node->Validate(1, 3);
        node->IsDayUsed(0, 100);
        node->MatchdayAtOrTarget(1, 200);
        node->MatchdayLabel(2);
        node->PreviousMatchdayOfTarget(0, 300);
    }
    for (const auto& [id, node] : registry.Nodes()) {
        node->InsertMatchday(0, 50 + static_cast<int>(id.Number() % 300));
        node->RemoveMatchday(1, 60);
    }

    if (FixturePairings(registry) <= kRoundTripLimit) {
        const std::string text = WriteText(registry);
        CKLFile again;
        again.OpenReadBuffer(text);
        CompetitionRegistry second;
        second.SetScripts(&Scripts());
        ReadNodeFile(again, second, "LG", CompetitionId(14, 0, 0), 0x20060004);
        WriteText(second);
    }

    CMemStream stream;
    WriteRegistryBinary(stream, registry, 0);
    const uint32_t measured = stream.Size();
    Check(!stream.Overrun());
    Check(stream.Allocate());
    WriteRegistryBinary(stream, registry, 0);
    Check(stream.Complete() && stream.Size() == measured);

    // Deleting every node keeps the registry consistent to the last one.
    while (!registry.Nodes().empty()) {
        Check(registry.Delete(registry.Nodes().begin()->first));
    }
    return 0;
}
