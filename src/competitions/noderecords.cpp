#include "competitions/noderecords.h"

#include <algorithm>

#include "competitions/competitionregistry.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/dbround.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/ids.h"

namespace kadrex {

namespace {

// No node file holds more records than there are running numbers; a larger count comes from a
// damaged file and would only make the reader look for records that are not there.
constexpr int32_t kMaxRecords = 0x10000;

// A missing record costs a search up to the end of the record around it. Files have no gaps in
// their numbering, so a long run of missing records means the count is wrong: reading ends
// there instead of searching on for every number up to the count.
constexpr int kMaxMissingRun = 64;

// Width of the id line, terminator included (99 characters).
constexpr size_t kIdLineWidth = 100;

}  // namespace

std::unique_ptr<CDBCompetition> CreateNode(ENodeTypeLine type, CompetitionId id,
                                           CompetitionId rootId) {
    switch (type) {
        case ENodeTypeLine::kRoot: {
            auto root = std::make_unique<CDBRoot>(id);
            root->SetRootId(rootId);
            return root;
        }
        case ENodeTypeLine::kLeague:
            return std::make_unique<CDBLeague>(id, rootId);
        case ENodeTypeLine::kCup:
        case ENodeTypeLine::kDropped:
            return std::make_unique<CDBCup>(id, rootId);
        case ENodeTypeLine::kRound:
            return std::make_unique<CDBRound>(id, rootId);
        case ENodeTypeLine::kPool:
            return std::make_unique<CDBPool>(id, rootId);
        case ENodeTypeLine::kSwitzerland:
            return std::make_unique<CDBRelSwitzerland>(id, rootId);
        case ENodeTypeLine::kSpare:
        case ENodeTypeLine::kUnknown:
            break;
    }
    return nullptr;
}

int ReadNodeFile(CKLFile& file, CompetitionRegistry& registry, std::string_view prefix,
                 CompetitionId rootId, uint32_t version, const NodeReadHook& hook) {
    int32_t count = 0;
    file.ReadInt(count);
    count = std::clamp(count, 0, kMaxRecords);
    int added = 0;
    int missing = 0;
    for (int32_t i = 0; i < count && missing <= kMaxMissingRun && !file.AtEnd(); ++i) {
        const std::string tag = std::string(prefix) + std::to_string(i);
        if (!file.SeekBegin(tag)) {
            ++missing;  // a missing record is skipped; the following ones are still read
            continue;
        }
        missing = 0;
        std::string typeLine;
        std::string idLine;
        file.ReadString(typeLine);
        file.ReadString(idLine, kIdLineWidth);
        const ENodeTypeLine type = ParseNodeTypeLine(typeLine);
        std::optional<CompetitionId> id = ParseCompetitionId(idLine, rootId.Owner());
        std::unique_ptr<CDBCompetition> node;
        if (id) {
            // A Swiss relegation cup's kind has no keyword, so its id line comes back with
            // kind 0; kind 0 is never a cup's, and taking it would replace the tree's root.
            if (type == ENodeTypeLine::kSwitzerland && id->Kind() == kKindRoot) {
                id = CompetitionId(id->Owner(), kKindSwissRelegation, id->Number());
            }
            node = CreateNode(type, *id, rootId);
        }
        if (node == nullptr) {
            file.SeekEnd(tag);
            continue;
        }
        if (type == ENodeTypeLine::kDropped) {
            node->ReadText(file, version);  // read to its end and forgotten
            file.SeekEnd(tag);
            continue;
        }
        CDBCompetition* kept = registry.Add(std::move(node));
        kept->ReadText(file, version);
        if (hook && (type == ENodeTypeLine::kLeague || type == ENodeTypeLine::kRound ||
                     type == ENodeTypeLine::kCup || type == ENodeTypeLine::kSwitzerland)) {
            hook(*kept);
        }
        ++added;
        file.SeekEnd(tag);
    }
    return added;
}

bool WriteNodeRecord(CKLFile& file, const CDBCompetition& node, std::string_view prefix,
                     int& running, std::optional<int> ownerOverride) {
    const std::string tag = std::string(prefix) + std::to_string(running);
    bool ok = file.WriteBegin(tag);
    ok &= node.WriteText(file, ownerOverride);
    ok &= file.WriteEnd(tag);
    ++running;
    return ok;
}

bool WriteNodeFile(CKLFile& file, std::span<const CDBCompetition* const> nodes,
                   std::string_view prefix, std::optional<int> ownerOverride) {
    bool ok = file.WriteInt(static_cast<int32_t>(nodes.size()));
    int running = 0;
    for (const CDBCompetition* node : nodes) {
        ok &= WriteNodeRecord(file, *node, prefix, running, ownerOverride);
    }
    return ok;
}

void WriteRegistryBinary(CMemStream& stream, const CompetitionRegistry& registry, uint32_t flags) {
    stream.PutDword(static_cast<uint32_t>(registry.Size()));
    for (const auto& [id, node] : registry.Nodes()) {
        stream.PutDword(id.Value());
        // A league of a country tree reports its mapping line from its country's block; the
        // other leagues report it here, so that each league is listed once.
        const uint32_t nodeFlags =
            IsCountryIndex(id.Owner()) ? flags & ~kBuildFlagMappingLeagues : flags;
        node->WriteBinary(stream, nodeFlags, std::nullopt);
    }
    stream.PutDword(0xFFFFFFFF);
}

}  // namespace kadrex
