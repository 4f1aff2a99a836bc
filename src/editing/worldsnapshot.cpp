/*
 * Captures and restores the records named by an SEditScope. Take copies each club, person, league
 * team list, clubless list, country record, competition tree and the rules record that the scope
 * names, and remembers clubs, persons and leagues it cannot find as empty optionals. Restore
 * writes those copies back into a world. It removes clubs and persons that are absent in the
 * snapshot and re-creates those the world has lost, then rebuilds the text numbering of every
 * country whose club list changed. Changes reports what a restore touches. SCountryState::Of and
 * ApplyTo move a country's own fields, without its clubs, to and from a value, turning the owned
 * additional-manager pointers into plain copies and back.
 */
#include "editing/worldsnapshot.h"

#include <memory>
#include <set>

#include "competitions/dbleague.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The ids of the nodes country `country` owns, ascending.
std::vector<CompetitionId> TreeIds(const CompetitionRegistry& registry, int country) {
    // The scan starts at lower_bound of (country, 0, 0) and stops at the first id with another
    // owner, so it finds every node of the country only because the ordering of Nodes() keeps one
    // owner's ids together from that lowest id.
    std::vector<CompetitionId> ids;
    for (auto it = registry.Nodes().lower_bound(CompetitionId(country, 0, 0));
         it != registry.Nodes().end() && it->first.Owner() == country; ++it) {
        ids.push_back(it->first);
    }
    return ids;
}

}  // namespace

// A field added to CCountry and SCountryState must be copied both here and in ApplyTo, or undo
// leaves that field as the operation set it.
SCountryState SCountryState::Of(const CCountry& country) {
    SCountryState state;
    state.names = country.names;
    state.shortCodes = country.shortCodes;
    state.languages = country.languages;
    state.languageFrequencies = country.languageFrequencies;
    state.regionByte = country.regionByte;
    state.associationName = country.associationName;
    state.presidentFirstName = country.presidentFirstName;
    state.presidentSurname = country.presidentSurname;
    state.presidentBirthDate = country.presidentBirthDate;
    state.journalists = country.journalists;
    state.climate = country.climate;
    state.flags = country.flags;
    state.foreignTransferProbability = country.foreignTransferProbability;
    state.nationalStadium = country.nationalStadium;
    state.transferPhases = country.transferPhases;
    state.generatedPlayerLevel = country.generatedPlayerLevel;
    state.magazine = country.magazine;
    state.notes = country.notes;
    state.continentalTitles = country.continentalTitles;
    state.continentalFinals = country.continentalFinals;
    state.worldTitles = country.worldTitles;
    state.worldFinals = country.worldFinals;
    state.ruleBytes = country.ruleBytes;
    state.ruleValue1 = country.ruleValue1;
    state.ruleChars = country.ruleChars;
    state.ruleRows = country.ruleRows;
    state.cupSettings = country.cupSettings;
    state.ruleWords = country.ruleWords;
    state.ruleValues = country.ruleValues;
    state.firstStreamPosition = country.firstStreamPosition;
    state.secondStreamPosition = country.secondStreamPosition;
    state.textVersion = country.textVersion;
    state.referees = country.referees;
    state.sponsors = country.sponsors;
    state.staff = country.staff;
    state.stadiums = country.stadiums;
    // The country holds its additional managers through owning pointers; storing the dereferenced
    // values means later edits of the live persons cannot reach the snapshot.
    for (const auto& [id, person] : country.additionalManagers) {
        state.additionalManagers.emplace(id, *person);
    }
    state.playerPool = country.playerPool;
    state.nationalCoach = country.nationalCoach;
    return state;
}

void SCountryState::ApplyTo(CCountry& country) const {
    country.names = names;
    country.shortCodes = shortCodes;
    country.languages = languages;
    country.languageFrequencies = languageFrequencies;
    country.regionByte = regionByte;
    country.associationName = associationName;
    country.presidentFirstName = presidentFirstName;
    country.presidentSurname = presidentSurname;
    country.presidentBirthDate = presidentBirthDate;
    country.journalists = journalists;
    country.climate = climate;
    country.flags = flags;
    country.foreignTransferProbability = foreignTransferProbability;
    country.nationalStadium = nationalStadium;
    country.transferPhases = transferPhases;
    country.generatedPlayerLevel = generatedPlayerLevel;
    country.magazine = magazine;
    country.notes = notes;
    country.continentalTitles = continentalTitles;
    country.continentalFinals = continentalFinals;
    country.worldTitles = worldTitles;
    country.worldFinals = worldFinals;
    country.ruleBytes = ruleBytes;
    country.ruleValue1 = ruleValue1;
    country.ruleChars = ruleChars;
    country.ruleRows = ruleRows;
    country.cupSettings = cupSettings;
    country.ruleWords = ruleWords;
    country.ruleValues = ruleValues;
    country.firstStreamPosition = firstStreamPosition;
    country.secondStreamPosition = secondStreamPosition;
    country.textVersion = textVersion;
    country.referees = referees;
    country.sponsors = sponsors;
    country.staff = staff;
    country.stadiums = stadiums;
    // The map is cleared first because emplace never replaces an existing key, and managers added
    // after the snapshot must disappear.
    country.additionalManagers.clear();
    for (const auto& [id, person] : additionalManagers) {
        country.additionalManagers.emplace(id, std::make_unique<CPlayer>(person));
    }
    country.playerPool = playerPool;
    country.nationalCoach = nationalCoach;
}

// The squad ids are those of the club in `world` at call time; a club that is not found adds only
// its own id, and persons who join the squad later are not covered.
void SEditScope::AddClubWithSquad(const CWorld& world, ClubRef club) {
    AddClub(club);
    if (const CClub* found = world.FindClub(club)) {
        const auto ids = found->squad.Ids();
        persons.insert(persons.end(), ids.begin(), ids.end());
    }
}

CWorldSnapshot CWorldSnapshot::Take(const CWorld& world, const SEditScope& scope) {
    CWorldSnapshot state;
    for (ClubId id : scope.clubs) {
        const CClub* club = world.FindClub(id);
        // A club that is not found is stored as nullopt, so a club the operation creates is
        // removed again by Restore.
        state.clubs_.emplace_back(WithoutSecondTeam(id),
                                  club != nullptr ? std::optional<CClub>(*club) : std::nullopt);
    }
    for (PersonId id : scope.persons) {
        const CPlayer* person = world.FindPerson(id);
        state.persons_.emplace_back(
            id, person != nullptr ? std::optional<CPlayer>(*person) : std::nullopt);
    }
    for (CompetitionId id : scope.leagues) {
        // A missing id and a competition that is not a CDBLeagueBase both give null and are stored
        // as nullopt, and Restore leaves such a league untouched rather than removing it.
        const auto* league = world.Competitions().FindAs<CDBLeagueBase>(id);
        std::optional<std::vector<ClubRef>> teams;
        if (league != nullptr) {
            teams.emplace(league->Teams().begin(), league->Teams().end());
        }
        state.leagues_.emplace_back(id, std::move(teams));
    }
    if (scope.clubless) {
        state.clubless_ = world.clubless;
    }
    for (int country : scope.countries) {
        // Country numbers outside the country range are skipped without notice.
        if (IsCountryIndex(country)) {
            state.countries_.emplace_back(country, SCountryState::Of(world.Country(country)));
        }
    }
    for (int country : scope.competitionTrees) {
        CompetitionTree tree;
        for (CompetitionId id : TreeIds(world.Competitions(), country)) {
            // TreeIds has just listed ids present in the registry, so Find returns a node here;
            // Clone keeps the saved node independent of later edits to the live one.
            tree.push_back(world.Competitions().Find(id)->Clone());
        }
        state.trees_.emplace_back(country, std::move(tree));
    }
    if (scope.rules) {
        state.rules_ = world.rules;
    }
    return state;
}

void CWorldSnapshot::Restore(CWorld& world) const {
    std::set<int> renumber;
    for (const auto& [id, club] : clubs_) {
        // Club ids whose country part is not a country index are skipped, matching Take, which
        // never stores them as countries.
        if (!IsCountryIndex(CountryOf(id))) {
            continue;
        }
        CCountry& country = world.Country(CountryOf(id));
        CClub* present = country.FindClub(id);
        if (!club) {
            if (present != nullptr) {
                // Countries are collected in a set so that each one's numbering is rebuilt once,
                // after every record is back.
                country.ExtractClub(id);
                renumber.insert(country.Index());
            }
        } else if (present != nullptr) {
            *present = *club;
        } else {
            // A fresh copy is inserted so that the const snapshot stays intact and can be restored
            // again on every undo or redo.
            country.InsertClub(std::make_unique<CClub>(*club));
            renumber.insert(country.Index());
        }
    }
    for (const auto& [id, person] : persons_) {
        // A person absent in the snapshot is deleted whether or not the world still holds it.
        if (!person) {
            world.DeletePerson(id);
            continue;
        }
        CPlayer* present = world.FindPerson(id);
        if (present == nullptr) {
            // The created record only supplies a registry slot for the id; the assignment below
            // overwrites it whole.
            present = world.CreatePerson(id, false, person->kind, person->nationality);
        }
        *present = *person;
    }
    for (const auto& [id, teams] : leagues_) {
        // Only a league that exists now and had a saved team list gets its teams back.
        if (auto* league = world.Competitions().FindAs<CDBLeagueBase>(id); league && teams) {
            league->SetTeams(*teams);
        }
    }
    if (clubless_) {
        world.clubless = *clubless_;
    }
    for (const auto& [country, state] : countries_) {
        state.ApplyTo(world.Country(country));
    }
    for (const auto& [country, tree] : trees_) {
        // The nodes go back as they were: links and scripts name ids, which stay the same.
        CompetitionRegistry& registry = world.Competitions();
        // Every node the country owns now is removed, including nodes created after the snapshot,
        // before the saved ones are added as new clones that the snapshot does not share.
        for (CompetitionId id : TreeIds(registry, country)) {
            registry.Remove(id);
        }
        for (const auto& node : tree) {
            registry.Add(node->Clone());
        }
    }
    if (rules_) {
        world.rules = *rules_;
    }
    // Renumbering comes last so that it sees the final club lists of the countries.
    for (int country : renumber) {
        world.Country(country).RebuildTextNumbering();
    }
}

SChangeSet CWorldSnapshot::Changes() const {
    SChangeSet changes;
    for (const auto& [id, club] : clubs_) {
        changes.clubs.insert(id);
        if (!club) {
            changes.countries.insert(CountryOf(id));  // a club of its list comes or goes
        }
    }
    for (const auto& [id, person] : persons_) {
        changes.persons.insert(id);
    }
    for (const auto& [id, teams] : leagues_) {
        changes.competitions.insert(id);
    }
    // The flag is set only when the snapshot holds the clubless list.
    changes.clubless = clubless_.has_value();
    for (const auto& [country, state] : countries_) {
        changes.countries.insert(country);
        // ApplyTo replaces the additional managers, so their ids count as changed persons too.
        for (const auto& [id, person] : state.additionalManagers) {
            changes.persons.insert(id);
        }
    }
    for (const auto& [country, tree] : trees_) {
        changes.countries.insert(country);
        // Each saved node's id is reported besides the country that owns the tree.
        for (const auto& node : tree) {
            changes.competitions.insert(node->Id());
        }
    }
    changes.rules = rules_.has_value();
    return changes;
}

}  // namespace kadrex
