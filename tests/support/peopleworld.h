#pragma once
// Small worlds for the person lists: clubs of a few countries and persons with chosen names,
// made through the core's own API.

#include <cstdint>
#include <memory>
#include <string_view>

#include "world/ids.h"

namespace kadrex {
class CWorld;
struct CClub;
struct CPlayer;
}  // namespace kadrex

namespace kadrex::test {

// A world without a country list; countries 1..206 get the short code "C<n>" in every language.
std::unique_ptr<CWorld> MakePeopleWorld();

// A club of `country` with the local number and its name in every language.
CClub& AddNamedClub(CWorld& world, int country, uint16_t local, std::string_view name);

// A player (kind 0) of the club's country in the club's squad.
CPlayer& AddNamedPlayer(CWorld& world, CClub& club, std::string_view firstName,
                        std::string_view surname);

// A player in the players-without-club list.
CPlayer& AddClublessPlayer(CWorld& world, std::string_view firstName, std::string_view surname);

}  // namespace kadrex::test
