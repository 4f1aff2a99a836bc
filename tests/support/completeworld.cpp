/*
 * Builds the complete test world through the core's own API. MakeCompleteWorld sets a fixed random
 * source, loads the cup allocation scripts and fills country 14 field by field. It then gives
 * country 14 its competitions and league system 1 from the shipped scripts, and twelve clubs made
 * by AddClub, each with its players and a manager. Country 45 gets three clubs so that a player of
 * country 14 can point at one of them. RebuildTextNumbering runs last, once every name is set.
 */
#include "support/completeworld.h"

#include <string>

#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "competitions/scriptfiles.h"
#include "world/staff.h"

namespace kadrex::test {

std::filesystem::path ScriptFolder() {
    return std::filesystem::path(KADREX_SOURCE_DATA_DIR) / "script";
}

CClub* AddClub(CWorld& world, int country, const char* name, int players) {
    CClub* club = world.Country(country).CreateClub();
    // The same name goes into each of the kLanguageCount language slots, so the club reads alike
    // in every language.
    for (int k = 0; k < kLanguageCount; ++k) {
        club->SetName(k, name);
    }
    club->cities[0] = std::string("Ville ") + name;
    for (int i = 0; i < players; ++i) {
        // Each player gets a fresh id from NewPersonId. Surnames are numbered from 1: the second
        // player of "Verein 3" is "Verein 3 2".
        CPlayer* player =
            world.CreatePerson(world.NewPersonId(), false, 0, static_cast<uint8_t>(country));
        player->firstName = "Jean";
        player->surname = std::string(name) + " " + std::to_string(i + 1);
        club->AddPerson(player->id);
    }
    // NewStaffMember can return null. The club is then returned without a manager, and the names
    // are set only when one was made.
    if (CPlayer* manager = NewStaffMember(world, *club, staffkind::kManager)) {
        manager->firstName = "Paul";
        manager->surname = std::string("Coach ") + name;
    }
    return club;
}

std::unique_ptr<CWorld> MakeCompleteWorld() {
    auto world = std::make_unique<CWorld>();
    // A fixed random source makes whatever the core draws at random come out the same on each call
    // of this function.
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
    world->Scripts().LoadCupAllocations(ScriptFolder());

    CCountry& home = world->Country(kHomeCountry);
    home.names = {"Deutschland", "Germany", "Allemagne", "Alemania", "Germania"};
    home.shortCodes = {"DEU", "GER", "ALL", "ALE", "GER"};
    home.languages = {0, 1, 0, 0};
    home.languageFrequencies = {70, 20, 0, 0};
    home.ruleBytes[2] = 1;
    home.associationName = "DFB";
    home.presidentFirstName = "Theo";
    home.presidentSurname = "Präsident";
    home.journalists[1] = {"Anna", "Reporter"};
    home.magazine = "Kicker";
    home.notes = "line one\r\nline two";
    home.worldTitles = 3;
    home.transferPhases = {20, 200};

    // Competitions are created before the league system is loaded into them. The league is then
    // looked up by its id and may be null; the clubs are still made but join no league.
    CreateCountryCompetitions(world->Competitions(), kHomeCountry, false);
    LoadLeagueSystem(world->Competitions(), ScriptFolder(), 1, kHomeCountry);
    auto* league =
        world->Competitions().FindAs<CDBLeague>(CompetitionId(kHomeCountry, kKindLeague, 0));
    // n runs from 1 to 12, giving "Verein 1" to "Verein 12", each with three players.
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Verein " + std::to_string(n);
        CClub* club = AddClub(*world, kHomeCountry, name.c_str(), 3);
        if (league != nullptr) {
            league->AddTeam(club->id);
        }
    }
    // The national team is inserted directly under kNationalTeamLocal rather than through AddClub.
    // It therefore has no players or manager and only a language-0 name.
    auto national =
        std::make_unique<CClub>(world.get(), MakeClubId(kHomeCountry, kNationalTeamLocal));
    national->SetName(0, "Deutschland");
    home.InsertClub(std::move(national));

    for (const char* surname : {"Merk", "Fandel", "Krug"}) {
        CReferee referee;
        referee.firstName = "Hans";
        referee.surname = surname;
        referee.particularity = 2;
        home.AddReferee(referee);
    }
    for (const char* name : {"Bier", "Auto"}) {
        CSponsor sponsor;
        sponsor.name = name;
        sponsor.amount = 500;
        home.AddSponsor(sponsor);
    }
    for (int i = 0; i < 3; ++i) {
        // AddStadium returns the new stadium's number, and that number also names it, e.g. "Arena
        // 1".
        const uint32_t number = home.AddStadium();
        home.stadiums[number].name = "Arena " + std::to_string(number);
        home.stadiums[number].visitorsStand = 1;
    }
    // at() throws if no stadium numbered 2 was added above.
    home.stadiums.at(2).inUse = false;  // a gap in the numbering
    home.nationalStadium = 3;
    // The first club in the country's club order plays in stadium 3, which is also the national
    // stadium.
    home.Clubs().begin()->second->stadium = 3;
    CStaffEntry scout;
    scout.firstName = "Karl";
    scout.surname = "Scout";
    scout.role = 8;
    home.staff = {scout, scout};
    auto manager = NewAdditionalManager(*world, kHomeCountry, staffkind::kManager);
    manager->firstName = "Otto";
    manager->surname = "Frei";
    home.AddAdditionalManager(std::move(manager));
    CPoolEntry junior;
    junior.firstName = "Max";
    junior.surname = "Jung";
    junior.favouriteClub = MakeClubId(kHomeCountry, 2);
    // A default-constructed entry sits between two filled ones.
    home.playerPool = {junior, CPoolEntry{}, junior};
    home.nationalCoach.firstName = "Joachim";
    home.nationalCoach.surname = "Trainer";

    CCountry& other = world->Country(kOtherCountry);
    other.names = {"Spanien", "Spain", "Espagne", "España", "Spagna"};
    for (const char* name : {"Real", "Betis", "Celta"}) {
        AddClub(*world, kOtherCountry, name, 2);
    }
    // A player of country 14 who likes a club of country 45.
    CClub& first = *home.Clubs().begin()->second;
    // squad[0] is the first player that AddClub put into the first club of the country's order.
    world->FindPerson(first.squad[0])->favouriteClub = MakeClubId(kOtherCountry, 2);

    world->rules.t1[0] = {"Pokal", "Cup", "Coupe", "Copa", "Coppa"};
    world->rules.r1[0][0] = MakeClubId(kHomeCountry, 3);
    world->rules.r2[1][2] = MakeClubId(kOtherCountry, 2);
    world->rules.v = {0, static_cast<int32_t>(MakeClubId(kOtherCountry, 1)), 5, 6, 7, 8, 9, 3};

    // These two players belong to no club; they are reachable only through the clubless list.
    for (const char* surname : {"Los", "Frei"}) {
        CPlayer* player = world->CreatePerson(world->NewPersonId(), false, 0, kHomeCountry);
        player->firstName = "Ohne";
        player->surname = surname;
        world->clubless.push_back(player->id);
    }
    // The numbering is rebuilt after every club, person and country name above has been set.
    world->RebuildTextNumbering();
    return world;
}

}  // namespace kadrex::test
