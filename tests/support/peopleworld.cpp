/*
 * Builds small worlds for the person-list tests. It starts from an empty world whose countries get
 * short codes, inserts clubs under chosen ids, and attaches players either to a club's squad or to
 * the clubless list.
 */
#include "support/peopleworld.h"

#include <string>

#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex::test {

std::unique_ptr<CWorld> MakePeopleWorld() {
    auto world = std::make_unique<CWorld>();
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // fill writes the same code into every language slot, e.g. "C14" for country 14.
        world->Country(n).shortCodes.fill("C" + std::to_string(n));
    }
    return world;
}

CClub& AddNamedClub(CWorld& world, int country, uint16_t local, std::string_view name) {
    auto club = std::make_unique<CClub>(&world, MakeClubId(country, local));
    for (int language = 0; language < kLanguageCount; ++language) {
        club->SetName(language, name);
    }
    // The reference is taken before the move empties the pointer.
    CClub& added = *club;
    world.Country(country).InsertClub(std::move(club));
    return added;
}

CPlayer& AddNamedPlayer(CWorld& world, CClub& club, std::string_view firstName,
                        std::string_view surname) {
    // The player takes the club's country and is added to that club's squad.
    CPlayer* player = world.CreatePerson(0, true, 0, static_cast<uint8_t>(club.Country()));
    player->firstName = firstName;
    player->surname = surname;
    club.AddPerson(player->id);
    return *player;
}

CPlayer& AddClublessPlayer(CWorld& world, std::string_view firstName, std::string_view surname) {
    // Players without a club are always given country 14.
    CPlayer* player = world.CreatePerson(0, true, 0, 14);
    player->firstName = firstName;
    player->surname = surname;
    world.clubless.push_back(player->id);
    return *player;
}

}  // namespace kadrex::test
