#pragma once
// A country's competition tree as the country record and the country views use it: creating
// the tree, setting up its cups, the "COMPETITIONPART" and "COMPETITION" sections of the
// country's text record, the competition block of its binary record, and the competition part
// of its completeness.
//
// A country's tree uses these ids: root (c, 0, 0); leagues (c, 1, 0..19) in order of level;
// national cup (c, 3, 0); league cups (c, 4, 0..3); super cup (c, 7, 0); relegation play-off
// nodes (c, 8, 0..19); group nodes (c, 24, 0..19).

#include <cstdint>
#include <vector>

#include "competitions/competitionid.h"
#include "world/ids.h"

namespace kadrex {

class CDBCup;
class CKLFile;
class CMemStream;
class CWorld;
class CompetitionRegistry;

constexpr CompetitionId CountryRootId(int country) {
    return {country, kKindRoot, 0};
}
constexpr CompetitionId TopLeagueId(int country) {
    return {country, kKindLeague, 0};
}
constexpr CompetitionId NationalCupId(int country) {
    return {country, kKindFaCup, 0};
}

// Removes the country's whole tree: every node whose root is the country's root, then the
// national cup, the four league cups, the super cup and the root.
void RemoveCountryTree(CompetitionRegistry& registry, int country);
// Removes the nodes below the root, keeping the root and the six cups (a new league system
// replaces only the leagues and what hangs on them).
void RemoveCountryTreeBelowRoot(CompetitionRegistry& registry, int country);
// Removes the old tree, creates a new root and, with `withNationalCup`, a national cup with
// allocation 1.
void CreateCountryCompetitions(CompetitionRegistry& registry, int country,
                               bool withNationalCup = true);
// Sets the cup (country, kind, number) to `allocation`: the node is deleted, and for a nonzero
// allocation created again (with the root created when missing) with that allocation, the
// root id and a copy of the allocation's script. Returns the new cup or nullptr.
CDBCup* SetCountryCup(CompetitionRegistry& registry, int country, int kind, int number,
                      uint16_t allocation);

// The nodes of the country's COMPETITION section and binary block, in the order they are
// written there (see the functions below).
std::vector<CompetitionId> CountryTextNodes(const CompetitionRegistry& registry, int country);
std::vector<CompetitionId> CountryBinaryNodes(const CompetitionRegistry& registry, int country);

// The "COMPETITIONPART" record (only when the country's club count - 1 is at least 8) and
// the "COMPETITION" record of the country's text record.
bool WriteCountryCompetitions(CKLFile& file, const CWorld& world, int country);
// Reads the "COMPETITION" record at the stream's position into the country's tree (node
// records "COMP%d", version of the country file); "COMPETITIONPART" is skipped. Team
// references stay in their text form until TeamsFromTextReferences runs. Returns the number
// of nodes read.
int ReadCountryCompetitions(CKLFile& file, CWorld& world, int country, uint32_t version);
// Translates the team references of the country's leagues, read from text, into club
// references; to be run once every country's clubs are read and numbered.
void TeamsFromTextReferences(CWorld& world, int country);

// The summary of the top competitions in the country's binary record (written when the club
// count - 1 is at least 8): names of the top league and the national cup per language, eight
// team references, attendance and wage factors as floats.
void WriteCountryCompetitionSummaryBinary(CMemStream& stream, const CWorld& world, int country);
// The competition block of the country's binary record: when the club count - 1 is at least
// 8, the nodes of CountryBinaryNodes, then the existing national cup, league cups 0..3 and
// super cup; always PutDword 0 and PutWord 0 at the end.
void WriteCountryCompetitionsBinary(CMemStream& stream, const CWorld& world, int country,
                                    uint32_t flags);

class CDBLeague;
// The first of the country's leagues (c, 1, 0) ... (c, 1, numbers - 1) whose team list holds
// `club` (the reference as stored, bit 24 included), or nullptr. The club record asks with 20
// numbers for its league level, the team mapping report with 6.
const CDBLeague* LeagueOfClub(const CompetitionRegistry& registry, int country, ClubRef club,
                              int numbers = 20);

// The competition part of a country's completeness: its first league exists with at least 10
// teams and every competition of kinds 1..23, numbers 0..5, validates to 0 in both variants
// with `limit` (the country's rule byte 2).
bool CountryCompetitionsValid(const CompetitionRegistry& registry, int country, uint32_t limit);
// Completeness of a country: at least 10 clubs (national team included) and
// CountryCompetitionsValid.
bool IsCountryComplete(const CWorld& world, int country, uint32_t limit);

}  // namespace kadrex
