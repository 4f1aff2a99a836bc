/*
 * Moves the league data view's values between the view and the stored league and its country:
 * ReadLeagueData gathers them, and ApplyLeagueData clamps and writes them back. Some values live
 * on the league itself and some on its level in the country, through the country rules. When the
 * country uses a specific league system, the team count, rounds, relegation, reserve and ranking
 * items are skipped. In the generic case, a change of size rebuilds the fixtures and the level
 * pools. The nibble helpers pack the view's small counts into the loan and squad words.
 */
#include "competitions/leaguedata.h"

#include <algorithm>
#include <vector>

#include "competitions/countryrules.h"
#include "competitions/dbleague.h"
#include "competitions/fixturetemplates.h"
#include "competitions/leaguesystem.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Any language outside the stored slots falls back to slot 0, so a language of -1 reads and writes
// the first name.
int LanguageSlot(int language) {
    // Out-of-range languages use slot 0.
    return language >= 0 && language < kLanguageSlots ? language : 0;
}

// Keeps the top three bits of the relegation byte; only the bits below them form the rule the view
// edits.
constexpr uint8_t kRelegationFlags = 0xE0;  // REL_RULE_INDOOR, REL_RULE_TAKE_POINTS and above

// An odd team count is rounded up for the matchday limit: 17 gives 18 and 18 stays 18.
int EvenTeams(uint32_t teams) {
    return static_cast<int>(teams + teams % 2);
}

// A season that got shorter keeps its first matchdays: the stored form holds no more than the
// league plays, so the others would be gone after the next load anyway.
void DropSurplusMatchdays(CDBLeague& league) {
    // Every matchday number stored in any variant above the new season's count is set to 0.
    const int count = league.MatchdayCount();
    for (auto& variant : league.matchdays) {
        for (int32_t& matchday : variant) {
            if (matchday > count) {
                matchday = 0;
            }
        }
    }
}

}  // namespace

// The index is masked with 7, so it wraps instead of reading outside the word: index 9 acts as 1.
// For example, 0x12345678 at index 1 gives 7.
uint8_t Nibble(uint32_t value, int index) {
    return static_cast<uint8_t>((value >> (4 * (index & 7))) & 0xF);
}

// Clears the four target bits before OR-ing in the new value, and only the low four bits of the
// nibble count.
uint32_t WithNibble(uint32_t value, int index, uint8_t nibble) {
    const int shift = 4 * (index & 7);
    return (value & ~(uint32_t{0xF} << shift)) | (uint32_t{nibble & 0xFu} << shift);
}

// Index is clamped to 0..2, so the shift is 16, 21 or 26; index 5 reads the under-24 field at bit
// 26.
uint8_t MinimumPlayers(uint32_t squadRules, int index) {
    return static_cast<uint8_t>((squadRules >> (16 + 5 * std::clamp(index, 0, 2))) & 0x1F);
}

// Same clamp as MinimumPlayers; values above 31 lose their high bits through the 0x1F mask.
uint32_t WithMinimumPlayers(uint32_t squadRules, int index, uint8_t value) {
    const int shift = 16 + 5 * std::clamp(index, 0, 2);
    return (squadRules & ~(uint32_t{0x1F} << shift)) | (uint32_t{value & 0x1Fu} << shift);
}

bool LeagueStructureLocked(const CCountry& country) {
    return SpecificLeagueSystem(country) > 0;
}

// A missing league or an owner that is not a country yields the struct's defaults unchanged.
SLeagueData ReadLeagueData(const CWorld& world, CompetitionId id, int language) {
    SLeagueData data;
    const auto* league = world.Competitions().FindAs<CDBLeague>(id);
    if (league == nullptr || !IsCountryIndex(id.Owner())) {
        return data;
    }
    const CCountry& country = world.Country(id.Owner());
    const int level = LeagueLevel(*league);
    data.name = league->names[static_cast<size_t>(LanguageSlot(language))];
    data.maxTeams = league->maxTeams;
    data.rounds = league->rounds;
    data.attendanceFactor = league->attendanceFactor;
    data.wageFactor = league->wageFactor;
    data.televisionBonus = league->money[3];
    data.firstPlaceBonus = league->money[1];
    data.placeDeduction = league->money[2];
    // The view sees the rule with the flag bits stripped; ApplyLeagueData puts the flags back per
    // league.
    data.relegationRule = static_cast<uint8_t>(league->relegationRule & ~kRelegationFlags);
    // These three come from the country's settings for the league's level, not from the league.
    data.reserveTeamsAllowed = ReserveTeamsAllowed(country, level);
    data.rankingRule = LevelRankingRule(country, level);
    data.nonEuRule = LevelNonEuRule(country, level);
    data.substitutes = league->substitutes;
    data.loanLimits = league->loanLimits;
    data.squadRules = league->squadRules;
    data.transferFlags = league->transferFlags;
    return data;
}

uint32_t AllowedLeagueRelegationRules(const CWorld& world, CompetitionId id) {
    const auto* league = world.Competitions().FindAs<CDBLeague>(id);
    if (league == nullptr) {
        // Without the league only bit 0 is set, so just rule 0 is offered.
        return 1;
    }
    return AllowedRulesFor(CountryLevelCounts(world, id.Owner()), LeagueLevel(*league));
}

bool ApplyLeagueData(CWorld& world, CompetitionId id, const SLeagueData& data, int language) {
    auto* league = world.Competitions().FindAs<CDBLeague>(id);
    if (league == nullptr || !IsCountryIndex(id.Owner())) {
        return false;
    }
    CCountry& country = world.Country(id.Owner());
    const bool locked = LeagueStructureLocked(country);
    const int level = LeagueLevel(*league);

    // Cut to 29 bytes before storing.
    std::string name = data.name.substr(0, kMaxLeagueNameLength);
    league->names[static_cast<size_t>(LanguageSlot(language))] = name;
    if (!locked) {
        // A request of 30 teams becomes 24, and one of 4 becomes 8.
        const uint32_t teams = std::clamp(data.maxTeams, kMinLeagueTeams, kMaxLeagueTeams);
        uint8_t rounds = static_cast<uint8_t>(std::clamp<int>(data.rounds, kMinRounds, kMaxRounds));
        // 24 teams over 3 rounds give 23 × 3 = 69 matchdays, over 46, so the rounds drop to 2; 24
        // teams over 2 rounds give exactly 46 and stay.
        if ((EvenTeams(teams) - 1) * rounds > kMaxLeagueMatchdays) {
            rounds = kMinRounds;
        }
        // The fixtures are rebuilt only on a real change, so an unchanged size keeps any
        // hand-edited fixtures.
        if (teams != league->maxTeams || rounds != league->rounds) {
            league->maxTeams = teams;
            league->rounds = rounds;
            league->ResizeFixtures();
            FillFromTemplate(league->fixtures, static_cast<int>(teams), rounds);
            // Must follow ResizeFixtures so MatchdayCount reflects the new season.
            DropSurplusMatchdays(*league);
            // Teams beyond the new size are cut from the end; the first `teams` entries stay in
            // order.
            if (league->TeamCount() > static_cast<int>(teams)) {
                // As for the matchdays: the stored form keeps no more teams than places.
                const std::vector<ClubRef> kept(league->Teams().begin(),
                                                league->Teams().begin() + teams);
                league->SetTeams(kept);
            }
        }
    }
    // Both factors have a floor of 1, so 0 from the view becomes 1.
    league->attendanceFactor =
        static_cast<uint8_t>(std::clamp<int>(data.attendanceFactor, 1, kMaxAttendanceFactor));
    league->wageFactor = static_cast<uint8_t>(std::clamp<int>(data.wageFactor, 1, kMaxWageFactor));
    league->loanLimits = data.loanLimits;
    league->squadRules = data.squadRules;
    league->substitutes = std::min<uint8_t>(data.substitutes, kMaxSubstitutes);

    if (!locked) {
        // Every rule 0..5 admits any team count; others become 0.
        const uint8_t rule = data.relegationRule < kRelegationRules ? data.relegationRule : 0;
        // The rule is stored for the whole level, and every league on it gets the same low bits
        // while keeping its own flag bits.
        SetLevelRelegationRule(country, level, rule);
        for (CDBLeague* other : LeaguesOf(world, id.Owner())) {
            if (LeagueLevel(*other) == level) {
                other->relegationRule =
                    static_cast<uint8_t>((other->relegationRule & kRelegationFlags) | rule);
            }
        }
        SetReserveTeamsAllowed(country, level, data.reserveTeamsAllowed);
        SetLevelRankingRule(country, level, std::min<uint8_t>(data.rankingRule, kRankingRules - 1));
    }
    // This one is written even under a specific system, as the header says.
    SetLevelNonEuRule(country, level, std::min<uint8_t>(data.nonEuRule, kNonEuRules - 1));
    league->money[3] = data.televisionBonus;
    league->money[1] = data.firstPlaceBonus;
    league->money[2] = data.placeDeduction;
    league->transferFlags = data.transferFlags;
    if (!locked) {
        // Runs last, so the pool scripts see the new team counts and relegation rules; specific
        // systems keep their scripted pools.
        BuildLevelPools(world, id.Owner());
    }
    return true;
}

bool RenameDivision(CWorld& world, int country, int level, const std::string& name, int language) {
    std::vector<CDBLeague*> leagues;
    for (CDBLeague* league : LeaguesOf(world, country)) {
        if (LeagueLevel(*league) == level) {
            leagues.push_back(league);
        }
    }
    if (leagues.empty()) {
        return false;
    }
    // The base name is cut first; a level of one league stores it as it is.
    const std::string base = name.substr(0, kMaxLeagueNameLength);
    for (size_t i = 0; i < leagues.size(); ++i) {
        std::string text = base;
        if (leagues.size() > 1) {
            // With several leagues, each name is shortened so that name plus suffix stay within
            // 29: a 29-character name becomes its first 27 characters plus " 2". The min guards
            // against a suffix longer than the limit.
            const std::string suffix = " " + std::to_string(i + 1);
            text = base.substr(
                       0, kMaxLeagueNameLength - std::min(suffix.size(), kMaxLeagueNameLength)) +
                   suffix;
        }
        leagues[i]->names[static_cast<size_t>(LanguageSlot(language))] = text;
    }
    return true;
}

std::string DivisionName(const CWorld& world, int country, int level, int language) {
    for (const CDBLeague* league : LeaguesOf(world, country)) {
        if (LeagueLevel(*league) == level) {
            // Leagues come in number order, so this is the level's lowest-numbered league.
            return league->names[static_cast<size_t>(LanguageSlot(language))];
        }
    }
    return {};
}

}  // namespace kadrex
