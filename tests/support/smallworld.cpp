/*
 * Fills a world made from the shipped country list with the small layout its header describes.
 * AddLeague registers leagues under the country's root competition, AddClub inserts clubs named in
 * every language, and AddPlayer puts players with uniform attributes into a club's squad. Leagues
 * get teams only through explicit AddTeam calls, so clubs 4 and 5 of country 14 and the Brazilian
 * club stay out of every league. RebuildTextNumbering runs after all names are set.
 */
#include "support/smallworld.h"

#include <string>

#include "competitions/competitionid.h"
#include "competitions/competitionregistry.h"
#include "competitions/dbleague.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex::test {

namespace {

CClub& AddClub(CWorld& world, int country, uint16_t local, std::string_view name) {
    auto club = std::make_unique<CClub>(&world, MakeClubId(country, local));
    for (int language = 0; language < kLanguageCount; ++language) {
        club->SetName(language, name);
    }
    CClub& added = *club;
    world.Country(country).InsertClub(std::move(club));
    return added;
}

CDBLeague& AddLeague(CWorld& world, int country, int number, const std::string& name) {
    const CompetitionId root(country, kKindRoot, 0);
    // number serves both as the last part of the league's id and as its level, so "Bundesliga" has
    // level 0 and "2. Bundesliga" level 1.
    auto league = std::make_unique<CDBLeague>(CompetitionId(country, kKindLeague, number), root);
    league->names.fill(name);
    league->level = static_cast<int8_t>(number);
    // The cast holds because the object just handed to Add is a CDBLeague.
    return *static_cast<CDBLeague*>(world.Competitions().Add(std::move(league)));
}

}  // namespace

std::filesystem::path ShippedProgramFolder() {
    return KADREX_SOURCE_DATA_DIR;
}

CPlayer& AddPlayer(CWorld& world, CClub& club, int attributes, int talent, bool junior) {
    CPlayer* player = world.CreatePerson(0, true, 0, static_cast<uint8_t>(club.Country()));
    // Every attribute gets the one value passed in, e.g. 70 for each of Zeta's players.
    player->attributes.fill(static_cast<uint8_t>(attributes));
    player->SetTalent(talent);
    player->SetJunior(junior);
    club.AddPerson(player->id);
    return *player;
}

void FillSmallWorld(CWorld& world) {
    CDBLeague& bundesliga = AddLeague(world, kGermany, 0, "Bundesliga");
    CDBLeague& second = AddLeague(world, kGermany, 1, "2. Bundesliga");

    CClub& zeta = AddClub(world, kGermany, 1, "Zeta FC");
    // The three players differ only in talent: 4, 3 and 2.
    for (int talent : {4, 3, 2}) {
        AddPlayer(world, zeta, 70, talent);
    }
    bundesliga.AddTeam(zeta.id);

    CClub& etoile = AddClub(world, kGermany, 2, "\xC9toile Rouge");
    AddPlayer(world, etoile, 50, 1);
    AddPlayer(world, etoile, 52, 0);
    // This person is made with 5 where AddPlayer passes 0 and joins the squad directly; it is the
    // club's one staff member.
    CPlayer* staff = world.CreatePerson(0, true, 5, kGermany);
    etoile.AddPerson(staff->id);
    second.AddTeam(etoile.id);

    CClub& alpha = AddClub(world, kGermany, 3, "alpha 04");
    AddPlayer(world, alpha, 40, 2);
    AddPlayer(world, alpha, 41, 2);
    AddPlayer(world, alpha, 90, 4, true);
    bundesliga.AddTeam(alpha.id);

    CClub& beta = AddClub(world, kGermany, 4, "Beta United");
    // Only language slot 2 is overwritten, so Beta has exactly one name that differs from the
    // rest.
    beta.SetName(2, "Beta Unie");
    AddPlayer(world, beta, 60, 1);

    AddClub(world, kGermany, 5, "Omega");
    // The national team uses the reserved kNationalTeamLocal number and gets no players.
    AddClub(world, kGermany, kNationalTeamLocal, "Allemagne");

    CDBLeague& primera = AddLeague(world, kSpain, 0, "Primera");
    CClub& real = AddClub(world, kSpain, 1, "Real Test");
    AddPlayer(world, real, 80, 3);
    AddPlayer(world, real, 75, 4);
    primera.AddTeam(real.id);
    CClub& atletico = AddClub(world, kSpain, 2, "Atl\xE9tico");
    AddPlayer(world, atletico, 55, 0);
    primera.AddTeam(atletico.id);

    CClub& santos = AddClub(world, kBrazil, 1, "Santos Test");
    AddPlayer(world, santos, 65, 1);

    world.RebuildTextNumbering();
}

std::unique_ptr<CWorld> MakeSmallWorld() {
    // The world starts from the shipped program folder's created state, which FillSmallWorld
    // expects.
    auto world = CreateWorld(ShippedProgramFolder());
    FillSmallWorld(*world);
    return world;
}

}  // namespace kadrex::test
