#pragma once
// Node files: a count followed by node records "<prefix>0", "<prefix>1", ... (league-system
// scripts "LG", the continental calendars "EURO", "SOUTHAM", "QUALI_EC", "WORLD_CUP", and the
// "COMP" records of a country's COMPETITION section); and the binary form of the whole
// registry for the master data file.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "competitions/competitionid.h"

namespace kadrex {

class CDBCompetition;
class CKLFile;
class CMemStream;
class CompetitionRegistry;

// A new node of the class a type line asks for, with its defaults (a scratch CDBCup for the
// dropped types); nullptr for an unknown line and for "DB_SPARE".
std::unique_ptr<CDBCompetition> CreateNode(ENodeTypeLine type, CompetitionId id,
                                           CompetitionId rootId);

// Called for each league, round, cup and Swiss cup kept by ReadNodeFile, after it was read
// (the international calendars mark their days from it).
using NodeReadHook = std::function<void(const CDBCompetition&)>;

// Reads a node file at the stream's position into the tree of `rootId`: ReadInt count, then
// for each i the record "%s%d" (prefix, i): its type line, its id line (a negative owner
// becomes the owner of `rootId`), a node of that type is created with root `rootId`, added to
// the registry (replacing a node with the same id) and read with `version`. Records that are
// missing, have an unknown type line or an id line without an id are skipped; the following
// records are still read. Dropped types are read into a scratch cup and discarded. Counts
// above 65536 are cut there, and reading ends after a run of more than 64 missing records or
// at the end of the data. Returns the number of nodes added.
int ReadNodeFile(CKLFile& file, CompetitionRegistry& registry, std::string_view prefix,
                 CompetitionId rootId, uint32_t version, const NodeReadHook& hook = {});

// Writes one node as the record prefix + `running`, then raises `running`.
bool WriteNodeRecord(CKLFile& file, const CDBCompetition& node, std::string_view prefix,
                     int& running, std::optional<int> ownerOverride = std::nullopt);
// WriteInt of the count, then each node as WriteNodeRecord numbered from 0.
bool WriteNodeFile(CKLFile& file, std::span<const CDBCompetition* const> nodes,
                   std::string_view prefix, std::optional<int> ownerOverride = std::nullopt);

// The registry for the master data file: PutDword the number of nodes, then for each node in
// ascending id order PutDword its id and its binary record (no owner override), then PutDword
// 0xFFFFFFFF.
void WriteRegistryBinary(CMemStream& stream, const CompetitionRegistry& registry, uint32_t flags);

}  // namespace kadrex
