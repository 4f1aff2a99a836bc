/*
 * Builds, clears, lists and serializes one country's competition tree held in the world's
 * CompetitionRegistry. CountryTextNodes and CountryBinaryNodes fix which nodes the writers emit
 * and in what order, and every writer walks those lists. ReadCountryCompetitions goes the other
 * way, leaving league team references in text form, so TeamsFromTextReferences must run
 * afterwards, once clubs are numbered. Several sections are written only when the country has at
 * least 8 clubs besides the national team. The validity checks at the end read the same registry.
 */
#include "competitions/countrycompetitions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "base/strings.h"
#include "competitions/competitionregistry.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbroot.h"
#include "competitions/noderecords.h"
#include "competitions/scriptaccess.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Nodes of a kind numbered 0..19 (leagues, relegation nodes, group nodes).
constexpr int kNumberedNodes = 20;
// Running numbers of a kind never pass 16 bits.
constexpr int kMaxNumber = 0xFFFF;

// The six cups of a country in the order they are written: national cup, league cups 0..3,
// super cup.
std::array<CompetitionId, 6> CountryCups(int country) {
    // Index 0 is the national cup (kind 3) and index 5 the super cup. The same order is used when
    // these cups are written and when RemoveNodes deletes them.
    return {CompetitionId(country, kKindFaCup, 0),     CompetitionId(country, kKindLeagueCup, 0),
            CompetitionId(country, kKindLeagueCup, 1), CompetitionId(country, kKindLeagueCup, 2),
            CompetitionId(country, kKindLeagueCup, 3), CompetitionId(country, kKindSuperCup, 0)};
}

// Lets RemoveNodes spare the six cups while it clears below the root. An id of another country
// never matches, because the country is part of every id.
bool IsCountryCup(CompetitionId id, int country) {
    const auto cups = CountryCups(country);
    return std::find(cups.begin(), cups.end(), id) != cups.end();
}

// Ids (country, kind, 0), (country, kind, 1), ... up to the first that does not exist.
void AppendRun(const CompetitionRegistry& registry, int country, int kind,
               std::vector<CompetitionId>& out) {
    // Stops at the first missing number, so with leagues 0, 1 and 3 present only 0 and 1 are
    // appended. The bound keeps the number within 16 bits.
    for (int number = 0; number <= kMaxNumber; ++number) {
        const CompetitionId id(country, kind, number);
        if (registry.Find(id) == nullptr) {
            return;
        }
        out.push_back(id);
    }
}

int ClubsWithoutNationalTeam(const CWorld& world, int country) {
    // The club count includes the national team, so 9 counted clubs give 8 here, the least for
    // which the summary sections are written.
    return world.Country(country).ClubCount() - 1;
}

// The exported references of the clubs with local numbers 1..8.
std::array<ClubRef, 8> FirstClubs(const CWorld& world, int country, bool stored) {
    std::array<ClubRef, 8> refs{};
    for (int n = 1; n <= 8; ++n) {
        const ClubId id = MakeClubId(country, static_cast<uint16_t>(n));
        // Local numbers 1..8 fill slots 0..7. `stored` picks the binary record's reference form,
        // otherwise the text record's form is used.
        refs[static_cast<size_t>(n - 1)] =
            stored ? world.ToStoredReference(id) : world.ToTextReference(id);
    }
    return refs;
}

void RemoveNodes(CompetitionRegistry& registry, int country, bool keepRootAndCups) {
    const CompetitionId root = CountryRootId(country);
    std::vector<CompetitionId> below;
    // Ids are collected before any deletion so the registry is not changed while its node list is
    // being walked. Cups also hang on the root, hence the IsCountryCup test.
    for (const auto& [id, node] : registry.Nodes()) {
        if (node->RootId() == root && id != root && !IsCountryCup(id, country)) {
            below.push_back(id);
        }
    }
    for (CompetitionId id : below) {
        registry.Delete(id);
    }
    // When the whole tree goes, the cups and the root are deleted last, after every node below
    // them.
    if (keepRootAndCups) {
        return;
    }
    for (CompetitionId id : CountryCups(country)) {
        registry.Delete(id);
    }
    registry.Delete(root);
}

}  // namespace

void RemoveCountryTree(CompetitionRegistry& registry, int country) {
    RemoveNodes(registry, country, false);
}

void RemoveCountryTreeBelowRoot(CompetitionRegistry& registry, int country) {
    RemoveNodes(registry, country, true);
}

void CreateCountryCompetitions(CompetitionRegistry& registry, int country, bool withNationalCup) {
    // Removing first means that calling this on a country that already has a tree leaves none of
    // the old leagues or cups behind.
    RemoveCountryTree(registry, country);
    registry.Add(std::make_unique<CDBRoot>(CountryRootId(country)));
    if (withNationalCup) {
        // Goes through SetCountryCup so the new cup gets the level and script copy a reloaded cup
        // would have.
        SetCountryCup(registry, country, kKindFaCup, 0, 1);
    }
}

CDBCup* SetCountryCup(CompetitionRegistry& registry, int country, int kind, int number,
                      uint16_t allocation) {
    const CompetitionId id(country, kind, number);
    // Deleting first makes allocation 0 a plain removal and any other allocation a full
    // replacement, never an update of the old node.
    registry.Delete(id);
    if (allocation == 0) {
        return nullptr;
    }
    const CompetitionId root = CountryRootId(country);
    if (registry.Find(root) == nullptr) {
        registry.Add(std::make_unique<CDBRoot>(root));
    }
    auto cup = std::make_unique<CDBCup>(id, root);
    cup->allocation = allocation;
    auto* added = static_cast<CDBCup*>(registry.Add(std::move(cup)));
    // The state a saved and reloaded cup has: the level of its source, the allocation's script.
    added->level = static_cast<int8_t>(added->SourceLevel());
    added->scriptStart = registry.Scripts().AllocationScriptCopy(allocation, country, added->level);
    return added;
}

std::vector<CompetitionId> CountryTextNodes(const CompetitionRegistry& registry, int country) {
    std::vector<CompetitionId> ids;
    // Text order is leagues, then relegation nodes, then group nodes, each up to its first gap,
    // then whichever of the six cups exist, in CountryCups order.
    AppendRun(registry, country, kKindLeague, ids);
    // Relegation nodes before group nodes: ascending id order.
    AppendRun(registry, country, kKindRelegation, ids);
    AppendRun(registry, country, kKindPool, ids);
    for (CompetitionId id : CountryCups(country)) {
        if (registry.Find(id) != nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<CompetitionId> CountryBinaryNodes(const CompetitionRegistry& registry, int country) {
    std::vector<CompetitionId> ids;
    auto listed = [&ids](CompetitionId id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Group nodes come first and are looked up for every number up to 19, gaps included, unlike in
    // CountryTextNodes.
    for (int number = 0; number < kNumberedNodes; ++number) {
        const CompetitionId id(country, kKindPool, number);
        if (registry.Find(id) != nullptr) {
            ids.push_back(id);
        }
    }
    for (int number = 0; number < kNumberedNodes; ++number) {
        // Depth first from each league: the league, its next neighbour of the same kind, then
        // its targets; an id already listed ends its branch. An explicit stack keeps a long
        // chain from a damaged file off the call stack.
        std::vector<CompetitionId> stack{CompetitionId(country, kKindLeague, number)};
        while (!stack.empty()) {
            const CompetitionId id = stack.back();
            stack.pop_back();
            const CDBCompetition* node = registry.Find(id);
            if (node == nullptr || listed(id)) {
                continue;
            }
            ids.push_back(id);
            const auto targets = node->Targets();
            // Targets are pushed in reverse and the next league is pushed last, so the next league
            // pops first and the targets then pop in their own order. Example: league 0 with next
            // league 1 and targets A, B lists 0, then 1 with its whole chain and targets, then A,
            // then B.
            for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
                stack.push_back(*it);
            }
            // Only a next node of the same kind is followed. A next id of another kind is not
            // walked from here.
            if (!node->nextId.IsNone() && node->nextId.Kind() == node->Kind()) {
                stack.push_back(node->nextId);
            }
        }
    }
    return ids;
}

bool WriteCountryCompetitions(CKLFile& file, const CWorld& world, int country) {
    const CompetitionRegistry& registry = world.Competitions();
    bool ok = true;
    // The section is left out for fewer than 8 clubs besides the national team. The reader skips
    // it in any case.
    if (ClubsWithoutNationalTeam(world, country) >= 8) {
        ok &= file.WriteBegin("COMPETITIONPART");
        const auto* top = registry.FindAs<CDBLeagueBase>(TopLeagueId(country));
        if (top != nullptr) {
            ok &= file.WriteQuotedList(top->names);
            const CDBCompetition* cup = registry.Find(NationalCupId(country));
            // A missing national cup still writes an empty name list, so the section keeps the
            // same shape.
            ok &= file.WriteQuotedList(cup != nullptr ? cup->names : CompetitionNames{});
            const auto* league = dynamic_cast<const CDBLeague*>(top);
            for (int i = 0; i < 8; ++i) {
                const ClubRef team =
                    i < top->TeamCount() ? top->Teams()[static_cast<size_t>(i)] : 0;
                // Teams still in text form (read but not yet passed through
                // TeamsFromTextReferences) are written unchanged. Club references, and the teams
                // of a top node that is not a CDBLeague, are turned into text references first.
                // Slots past the team count hold 0.
                const bool asText = league != nullptr && league->TeamsAreText();
                ok &= file.WriteHex(asText ? team : world.ToTextReference(team));
            }
        } else {
            // Without a top league, string table entries 517 and 518 are written for the two
            // names, and the first eight clubs by local number are written as the teams.
            ok &= file.WriteString(StrCp1252(517));
            ok &= file.WriteString(StrCp1252(518));
            for (ClubRef ref : FirstClubs(world, country, false)) {
                ok &= file.WriteHex(ref);
            }
        }
        ok &= file.WriteEnd("COMPETITIONPART");
    }
    const std::vector<CompetitionId> ids = CountryTextNodes(registry, country);
    ok &= file.WriteBegin("COMPETITION");
    ok &= file.WriteInt(static_cast<int32_t>(ids.size()));
    // One counter, starting at 0, serves all node records of the section and is handed to each
    // WriteNodeRecord call.
    int running = 0;
    for (CompetitionId id : ids) {
        ok &= WriteNodeRecord(file, *registry.Find(id), "COMP", running);
    }
    ok &= file.WriteEnd("COMPETITION");
    return ok;
}

int ReadCountryCompetitions(CKLFile& file, CWorld& world, int country, uint32_t version) {
    // The summary is derived data: skip it. Looked for first, because the search for
    // "COMPETITION" would stop at its end marker.
    if (file.SeekBegin("COMPETITIONPART")) {
        file.SeekEnd("COMPETITIONPART");
    }
    if (!file.SeekBegin("COMPETITION")) {
        return 0;
    }
    CompetitionRegistry& registry = world.Competitions();
    const CompetitionId root = CountryRootId(country);
    // The root is created before reading so that ReadNodeFile has the root it is given to hang the
    // nodes on.
    if (registry.Find(root) == nullptr) {
        registry.Add(std::make_unique<CDBRoot>(root));
    }
    const int read = ReadNodeFile(file, registry, "COMP", root, version);
    // Seeking to the end marker leaves the stream after the section, whatever ReadNodeFile
    // consumed.
    file.SeekEnd("COMPETITION");
    return read;
}

void TeamsFromTextReferences(CWorld& world, int country) {
    const CompetitionId root = CountryRootId(country);
    for (const auto& [id, node] : world.Competitions().Nodes()) {
        // Every league of the country's tree is translated, at any level. Other node types are
        // left alone.
        if (node->RootId() == root) {
            if (auto* league = dynamic_cast<CDBLeague*>(node.get())) {
                league->TeamsFromTextReferences(world);
            }
        }
    }
}

void WriteCountryCompetitionSummaryBinary(CMemStream& stream, const CWorld& world, int country) {
    const CompetitionRegistry& registry = world.Competitions();
    const int clubs = ClubsWithoutNationalTeam(world, country);
    // The count is written in every case. Names and teams follow only when it is at least 8.
    stream.PutDword(static_cast<uint32_t>(clubs));
    const auto* top = registry.FindAs<CDBLeague>(TopLeagueId(country));
    if (clubs >= 8) {
        if (top != nullptr) {
            const CDBCompetition* cup = registry.Find(NationalCupId(country));
            // One name pair per language slot: the top league, then the national cup. The cup name
            // is empty when the cup is missing.
            for (int language = 0; language < kLanguageSlots; ++language) {
                stream.PutString(top->names[static_cast<size_t>(language)]);
                stream.PutString(cup != nullptr ? cup->names[static_cast<size_t>(language)]
                                                : std::string());
            }
        } else {
            const std::string league = StrCp1252(517);
            const std::string cup = StrCp1252(518);
            for (int language = 0; language < kLanguageSlots; ++language) {
                stream.PutString(league);
                stream.PutString(cup);
            }
        }
        // The top league's teams are used only when it holds at least 8. Otherwise the first eight
        // clubs by local number are written in stored form.
        if (top != nullptr && top->TeamCount() >= 8) {
            for (int i = 0; i < 8; ++i) {
                const ClubRef team = top->Teams()[static_cast<size_t>(i)];
                stream.PutDword(top->TeamsAreText() ? team : world.ToStoredReference(team));
            }
        } else {
            for (ClubRef ref : FirstClubs(world, country, true)) {
                stream.PutDword(ref);
            }
        }
    }
    float attendance = 1.0f;
    float wage = 0.5f;
    if (clubs >= 8 && top != nullptr) {
        // Factors are kept in hundredths, so an attendanceFactor of 120 gives 1.2f. Without a top
        // league, or below 8 clubs, the defaults 1.0 and 0.5 are written.
        attendance = static_cast<float>(top->attendanceFactor) / 100.0f;
        wage = static_cast<float>(top->wageFactor) / 100.0f;
    }
    // The float's bit pattern goes out unchanged as a dword.
    stream.PutDword(std::bit_cast<uint32_t>(attendance));
    stream.PutDword(std::bit_cast<uint32_t>(wage));
}

void WriteCountryCompetitionsBinary(CMemStream& stream, const CWorld& world, int country,
                                    uint32_t flags) {
    const CompetitionRegistry& registry = world.Competitions();
    if (ClubsWithoutNationalTeam(world, country) >= 8) {
        for (CompetitionId id : CountryBinaryNodes(registry, country)) {
            // Find cannot fail here, because CountryBinaryNodes lists only ids it found.
            registry.Find(id)->WriteBinary(stream, flags, std::nullopt);
        }
        for (CompetitionId id : CountryCups(country)) {
            if (const CDBCompetition* cup = registry.Find(id)) {
                cup->WriteBinary(stream, flags, std::nullopt);
            }
        }
    }
    // The closing dword and word are written even when no node is, so an empty block consists of
    // just these two zeros.
    stream.PutDword(0);
    stream.PutWord(0);
}

const CDBLeague* LeagueOfClub(const CompetitionRegistry& registry, int country, ClubRef club,
                              int numbers) {
    // The kMaxNumber cap bounds the search even when `numbers` is large. With `numbers` at 0 or
    // below, no league is looked at.
    for (int number = 0; number < numbers && number <= kMaxNumber; ++number) {
        const auto* league =
            registry.FindAs<CDBLeague>(CompetitionId(country, kKindLeague, number));
        if (league != nullptr && league->FindTeam(club) >= 0) {
            return league;
        }
    }
    return nullptr;
}

bool CountryCompetitionsValid(const CompetitionRegistry& registry, int country, uint32_t limit) {
    const auto* top = registry.FindAs<CDBLeagueBase>(TopLeagueId(country));
    // Fewer than 10 teams in the first league fails at once, before any node is validated.
    if (top == nullptr || top->TeamCount() < 10) {
        return false;
    }
    // These ranges cover leagues, the cups and relegation nodes numbered 0..5. Group nodes (kind
    // 24) and nodes numbered 6 and up are not checked.
    for (int kind = 1; kind <= 23; ++kind) {
        for (int number = 0; number <= 5; ++number) {
            const CDBCompetition* node = registry.Find(CompetitionId(country, kind, number));
            if (node != nullptr &&
                (node->Validate(0, limit) != 0 || node->Validate(1, limit) != 0)) {
                return false;
            }
        }
    }
    return true;
}

bool IsCountryComplete(const CWorld& world, int country, uint32_t limit) {
    // The club count here includes the national team, unlike in ClubsWithoutNationalTeam.
    return world.Country(country).ClubCount() >= 10 &&
           CountryCompetitionsValid(world.Competitions(), country, limit);
}

}  // namespace kadrex
