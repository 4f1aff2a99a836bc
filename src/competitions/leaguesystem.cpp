/*
 * Builds and rebuilds a country's league pyramid in the competition registry. ApplyLeagueSystem
 * either loads a specific system from a script or calls BuildGeneric, which takes the old leagues
 * apart and creates new ones level by level. Each new league inherits from the old league in the
 * same position on its level and has its script references renumbered. BuildLevelPools runs after
 * any generic change: it writes one pool per level whose script slices every league table into
 * promoted, relegated and remaining segments. The club helpers at the end collect the clubs used
 * by the country's competitions and delete unused ones down to a limit.
 */
#include "competitions/leaguesystem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>

#include "competitions/competitionregistry.h"
#include "competitions/countrycompetitions.h"
#include "competitions/countryrules.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/fixturetemplates.h"
#include "competitions/scriptentry.h"
#include "competitions/scriptfiles.h"
#include "competitions/scriptkeywords.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr uint16_t kPoolReserveTeams = 0x8000;  // POOL_RESERVE_TEAMS
// The low five bits hold the rule number.
constexpr uint8_t kRelegationRuleMask = 0x1F;   // the rule without its flags

CompetitionId LeagueId(int country, int number) {
    return {country, kKindLeague, number};
}

CompetitionId PoolId(int country, int level) {
    return {country, kKindPool, level};
}

// Adds the root only when it is absent, so the builders can call it repeatedly without creating a
// second root.
void EnsureRoot(CompetitionRegistry& registry, int country) {
    if (registry.Find(CountryRootId(country)) == nullptr) {
        registry.Add(std::make_unique<CDBRoot>(CountryRootId(country)));
    }
}

// The teams relegated by a rule (its flags left out), at most the league's size.
int RelegatedTeams(const CDBLeague& league) {
    // Rules 0..5 relegate that many teams; any higher rule counts as 0. The result never exceeds
    // the league size, so rule 5 in a league capped at 4 gives 4.
    const int rule = league.relegationRule & kRelegationRuleMask;
    return std::clamp(rule <= 5 ? rule : 0, 0, static_cast<int>(league.maxTeams));
}

// Byte 2 holds the first table position and byte 3 the number of positions taken.
ScriptEntry TableSegment(CompetitionId league, int first, int count) {
    ScriptEntry entry;
    entry.op = kOpGetTabXToY;
    entry.ref = league.Value();
    entry.SetW(0);
    entry.SetB(2, static_cast<uint8_t>(first));
    entry.SetB(3, static_cast<uint8_t>(count));
    return entry;
}

// The league's script copied with every reference to an old league id replaced by the new
// id; the same start when nothing needs replacing.
uint32_t RemappedScript(CWorld& world, uint32_t start,
                        const std::map<uint32_t, uint32_t>& renumbered) {
    // The entries are copied, so the stored script at `start` is never modified.
    const auto script = world.Scripts().pool.Script(start);
    std::vector<ScriptEntry> copy(script.begin(), script.end());
    bool changed = false;
    for (ScriptEntry& entry : copy) {
        if (const auto it = renumbered.find(entry.ref); it != renumbered.end()) {
            // A mapping onto the same id does not count as a change, so no duplicate script is
            // appended.
            changed = changed || it->second != entry.ref;
            entry.ref = it->second;
        }
    }
    return changed ? world.Scripts().pool.Append(copy) : start;
}

// The level and relegation rule are not copied (the caller sets them from the new shape), and the
// fixtures are refilled afterwards.
void TakeOver(CDBLeague& league, const CDBLeague& old) {
    league.names = old.names;
    league.scriptStart = old.scriptStart;
    league.matchdays = old.matchdays;
    league.roundKind = old.roundKind;
    league.substitutes = old.substitutes;
    league.money = old.money;
    league.maxTeams = old.maxTeams;
    league.transferFlags = old.transferFlags;
    league.loanLimits = old.loanLimits;
    league.squadRules = old.squadRules;
    league.rounds = old.rounds;
    league.extraRule = old.extraRule;
    league.attendanceFactor = old.attendanceFactor;
    league.wageFactor = old.wageFactor;
    league.SetTeams(old.Teams());
}

void FillFixtures(CDBLeague& league) {
    league.ResizeFixtures();
    FillFromTemplate(league.fixtures, static_cast<int>(league.maxTeams), league.rounds);
}

void BuildGeneric(CWorld& world, int country, const LevelCounts& shape, const LevelRules& rules) {
    CompetitionRegistry& registry = world.Competitions();
    EnsureRoot(registry, country);
    const CompetitionId root = CountryRootId(country);

    // The old leagues, unlinked and taken out, grouped by level in number order.
    std::array<std::vector<std::unique_ptr<CDBLeague>>, kLeagueLevels> old;
    std::map<uint32_t, uint32_t> renumbered;  // old league id -> the id of its successor
    for (int number = 0; number < kCountryLeagueNumbers; ++number) {
        const CompetitionId id = LeagueId(country, number);
        if (registry.FindAs<CDBLeague>(id) == nullptr) {
            continue;
        }
        // Links are cut before removal so nothing in the registry still points at the departing
        // league.
        registry.ClearSources(id);
        registry.ClearTargets(id);
        std::unique_ptr<CDBCompetition> node = registry.Remove(id);
        // Ownership passes from the generic node pointer to the level vectors, which keep the old
        // leagues alive until this function returns.
        auto* league = static_cast<CDBLeague*>(node.release());
        const int level = LeagueLevel(*league);
        if (level < kLeagueLevels) {
            old[static_cast<size_t>(level)].emplace_back(league);
        } else {
            delete league;  // a level this program does not build: dropped
        }
    }
    // The pools of all 20 numbers go now; BuildLevelPools recreates them at the end.
    for (int number = 0; number < kCountryLeagueNumbers; ++number) {
        registry.Delete(PoolId(country, number));
    }

    // The new leagues, level by level, numbered from 0.
    std::vector<CDBLeague*> created;
    std::vector<std::pair<CDBLeague*, const CDBLeague*>> successors;
    int number = 0;
    for (int level = 0; level < kLeagueLevels; ++level) {
        const int count = static_cast<int>(shape[static_cast<size_t>(level)]);
        auto& predecessors = old[static_cast<size_t>(level)];
        // Numbers run on across levels: the shape {1, 2, 4, 0, 0} gives level 0 league 0, level 1
        // leagues 1 and 2, and level 2 leagues 3 to 6. Creation stops at 20 leagues.
        for (int k = 0; k < count && number < kCountryLeagueNumbers; ++k, ++number) {
            auto league = std::make_unique<CDBLeague>(LeagueId(country, number), root);
            // The k-th new league of a level inherits from the k-th old league of that level;
            // extra old leagues get no successor.
            const CDBLeague* predecessor = static_cast<size_t>(k) < predecessors.size()
                                               ? predecessors[size_t(k)].get()
                                               : nullptr;
            if (predecessor != nullptr) {
                TakeOver(*league, *predecessor);
                renumbered[predecessor->Id().Value()] = league->Id().Value();
            }
            league->level = static_cast<int8_t>(level);
            league->relegationRule = rules[static_cast<size_t>(level)];
            FillFixtures(*league);
            // The raw pointer stays valid after the move because the registry now owns the same
            // object.
            successors.emplace_back(league.get(), predecessor);
            created.push_back(static_cast<CDBLeague*>(registry.Add(std::move(league))));
        }
    }

    // Scripts that named an old league name its successor; new leagues take matchdays.
    for (auto [league, predecessor] : successors) {
        if (predecessor != nullptr) {
            // Remapping needs the full old-to-new map, so it waits until every league has been
            // created.
            league->scriptStart = RemappedScript(world, league->scriptStart, renumbered);
            continue;
        }
        const CDBLeague* model = nullptr;
        // Pass 0 looks only at the same level and pass 1 at any level. A model must play the same
        // number of matchdays and already have matchdays placed, so fresh leagues never copy each
        // other's empty tables.
        for (int pass = 0; pass < 2 && model == nullptr; ++pass) {
            for (const CDBLeague* other : created) {
                if (other != league && (pass == 1 || other->level == league->level) &&
                    other->MatchdayCount() == league->MatchdayCount() &&
                    other->PlacedMatchdays(0) > 0) {
                    model = other;
                    break;
                }
            }
        }
        if (model != nullptr) {
            league->matchdays = model->matchdays;
        }
    }
    for (int level = 0; level < kLeagueLevels; ++level) {
        // Every level, including empty ones, gets its rule stored in the country.
        SetLevelRelegationRule(world.Country(country), level, rules[static_cast<size_t>(level)]);
    }
    BuildLevelPools(world, country);
}

}  // namespace

int LeagueLevel(const CDBLeague& league) {
    // Negative levels count as level 0.
    return league.level < 0 ? 0 : league.level;
}

std::vector<CDBLeague*> LeaguesOf(const CWorld& world, int country) {
    std::vector<CDBLeague*> leagues;
    for (int number = 0; number < kCountryLeagueNumbers; ++number) {
        if (auto* league = world.Competitions().FindAs<CDBLeague>(LeagueId(country, number))) {
            leagues.push_back(league);
        }
    }
    return leagues;
}

LevelCounts CountryLevelCounts(const CWorld& world, int country) {
    LevelCounts counts{};
    for (const CDBLeague* league : LeaguesOf(world, country)) {
        const int level = LeagueLevel(*league);
        if (level < kLeagueLevels) {
            ++counts[static_cast<size_t>(level)];
        }
    }
    return counts;
}

int ClubsInSystem(const CWorld& world, int country) {
    int places = 0;
    for (const CDBLeague* league : LeaguesOf(world, country)) {
        // Sums the places (maxTeams), not the teams currently entered.
        places += static_cast<int>(league->maxTeams);
    }
    return places;
}

EApplyLeagueSystem ApplyLeagueSystem(CWorld& world, int country, int specific,
                                     const LevelCounts& shape, const LevelRules& rules) {
    if (!IsCountryIndex(country)) {
        return EApplyLeagueSystem::kUnchanged;
    }
    CCountry& record = world.Country(country);
    CompetitionRegistry& registry = world.Competitions();
    SLeagueShape allowed;
    allowed.leagues = shape;
    for (int level = 0; level < kLeagueLevels; ++level) {
        allowed.allowedRules[static_cast<size_t>(level)] =
            shape[static_cast<size_t>(level)] != 0 ? AllowedRulesFor(shape, level) : 0;
    }
    const LevelRules filtered = FilterRelegationRules(allowed, rules);
    const int current = SpecificLeagueSystem(record);

    if (specific > 0) {
        if (specific == current) {
            return EApplyLeagueSystem::kUnchanged;
        }
        RemoveCountryTreeBelowRoot(registry, country);
        EnsureRoot(registry, country);
        // The old tree is already gone at this point, so a failed load leaves only the root and
        // clears the system number.
        if (LoadLeagueSystem(registry, world.scriptFolder, specific, country) < 0) {
            SetSpecificLeagueSystem(record, 0);
            return EApplyLeagueSystem::kSpecificMissing;
        }
        // The levels keep the rules the script gives their first league.
        std::array<bool, kLeagueLevels> seen{};
        // LeaguesOf goes in number order, so each level takes the rule of its lowest-numbered
        // league.
        for (const CDBLeague* league : LeaguesOf(world, country)) {
            const int level = LeagueLevel(*league);
            if (level < kLeagueLevels && !seen[static_cast<size_t>(level)]) {
                seen[static_cast<size_t>(level)] = true;
                SetLevelRelegationRule(record, level, league->relegationRule & kRelegationRuleMask);
            }
        }
        SetSpecificLeagueSystem(record, specific);
        return EApplyLeagueSystem::kSpecific;
    }

    if (current > 0) {
        // Removing the specific tree first means BuildGeneric finds no old leagues, so every
        // generic league starts without a predecessor.
        RemoveCountryTreeBelowRoot(registry, country);
        SetSpecificLeagueSystem(record, 0);
    }
    BuildGeneric(world, country, shape, filtered);
    return EApplyLeagueSystem::kGeneric;
}

void BuildLevelPools(CWorld& world, int country) {
    CompetitionRegistry& registry = world.Competitions();
    const CCountry& record = world.Country(country);
    for (int number = 0; number < kCountryLeagueNumbers; ++number) {
        registry.Delete(PoolId(country, number));
    }
    std::array<std::vector<CDBLeague*>, kLeagueLevels> levels;
    for (CDBLeague* league : LeaguesOf(world, country)) {
        const int level = LeagueLevel(*league);
        if (level < kLeagueLevels) {
            levels[static_cast<size_t>(level)].push_back(league);
        }
    }
    EnsureRoot(registry, country);
    for (int level = 0; level < kLeagueLevels; ++level) {
        const auto& leagues = levels[static_cast<size_t>(level)];
        if (leagues.empty()) {
            continue;
        }
        // Teams that come down from the level above, shared among this level's leagues.
        int promoted = 0;
        // Worked case: two leagues above with rule 3 send 6 teams, spread over 3 leagues here as 2
        // each. Only the first league above is consulted, and integer division drops remainders: 3
        // teams over 2 leagues gives 1.
        if (level > 0 && !levels[static_cast<size_t>(level) - 1].empty()) {
            const auto& above = levels[static_cast<size_t>(level) - 1];
            promoted = RelegatedTeams(*above.front()) * static_cast<int>(above.size()) /
                       static_cast<int>(leagues.size());
        }
        auto pool = std::make_unique<CDBPool>(PoolId(country, level), CountryRootId(country));
        pool->level = static_cast<int8_t>(level);
        pool->sortRule = ReserveTeamsAllowed(record, level) ? kPoolReserveTeams : 0;
        std::vector<ScriptEntry> script;
        for (CDBLeague* league : leagues) {
            // The whole byte, flags included, is compared. The level above was rewritten in the
            // previous iteration, so `promoted` already saw its new rule.
            if (league->relegationRule >= 19 && league->relegationRule <= 26) {
                league->relegationRule = 3;
            }
            registry.ClearTargets(league->Id());
            const int size = static_cast<int>(league->maxTeams);
            pool->groupCount = static_cast<uint16_t>(pool->groupCount + league->maxTeams);
            // Promoted places come first and relegation takes what is left, so up + down never
            // exceeds the size.
            const int up = std::min(promoted, size);
            const int down = std::min(RelegatedTeams(*league), size - up);
            if (up > 0) {
                script.push_back(TableSegment(league->Id(), 1, up));
            }
            if (down > 0) {
                // Worked case: size 18, up 2, down 3 gives segments (1, 2), then (16, 3), then the
                // rest (3, 13).
                script.push_back(TableSegment(league->Id(), size - down + 1, down));
            }
            if (size - up - down > 0) {
                script.push_back(TableSegment(league->Id(), up + 1, size - up - down));
            }
        }
        ScriptEntry spare;
        spare.op = kOpGetTabSpare;
        script.push_back(spare);
        script.push_back(ScriptEntry{});  // the terminator
        // The script is appended to the shared pool before being moved into the pool's own copy.
        pool->scriptStart = world.Scripts().pool.Append(script);
        pool->ownScript = std::move(script);
        registry.Add(std::move(pool));
    }
}

std::vector<ClubId> ClubsInCountryCompetitions(const CWorld& world, int country) {
    std::set<ClubId> used;
    const auto take = [&used](std::span<const ClubRef> teams) {
        for (ClubRef team : teams) {
            // Entries with local number 0 are skipped, and second teams count as their first team;
            // the set makes the result unique and ascending.
            if (LocalNumber(team) != 0) {
                used.insert(WithoutSecondTeam(team));
            }
        }
    };
    for (const auto& [id, node] : world.Competitions().Nodes()) {
        if (id.Owner() != country) {
            continue;
        }
        // Only league bases and pools contribute teams; other nodes of the country are ignored.
        if (const auto* league = dynamic_cast<const CDBLeagueBase*>(node.get())) {
            take(league->Teams());
        } else if (const auto* pool = dynamic_cast<const CDBPool*>(node.get())) {
            take(pool->Teams());
        }
    }
    return {used.begin(), used.end()};
}

ETrimClubs TrimClubs(CWorld& world, int country, int maximum) {
    if (!IsCountryIndex(country)) {
        return ETrimClubs::kDone;
    }
    CCountry& record = world.Country(country);
    const std::vector<ClubId> used = ClubsInCountryCompetitions(world, country);
    // Used clubs that the country's record does not hold are left out of the count.
    const auto playing = std::count_if(used.begin(), used.end(),
                                       [&record](ClubId id) { return record.FindClub(id); });
    if (playing > maximum) {
        return ETrimClubs::kTooManyUsed;
    }
    std::vector<ClubId> unused;
    for (const auto& [id, club] : record.Clubs()) {
        // The binary search relies on `used` being sorted, which the set guarantees.
        if (!club->IsNationalTeam() && !std::binary_search(used.begin(), used.end(), id)) {
            unused.push_back(id);
        }
    }
    for (ClubId id : unused) {
        // Deletion stops as soon as the count reaches the maximum, so later unused clubs survive.
        if (record.ClubCount() <= maximum) {
            break;
        }
        record.DeleteClub(id);
    }
    // Runs even when nothing was deleted.
    record.RebuildTextNumbering();
    return ETrimClubs::kDone;
}

}  // namespace kadrex
