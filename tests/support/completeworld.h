#pragma once
// A small but complete world built through the core's own API, for the load, save and country
// tests: country 14 with 12 clubs in a one-league system (league system 1 of the shipped
// scripts), players and staff, its national team, referees, sponsors, stadiums, country staff,
// additional managers, a player pool and a national coach; country 45 with three clubs that
// players of country 14 refer to; rules and two players without a club.

#include <filesystem>
#include <memory>

#include "world/world.h"

namespace kadrex::test {

inline constexpr int kHomeCountry = 14;
inline constexpr int kOtherCountry = 45;

// The shipped script folder (data/script).
std::filesystem::path ScriptFolder();

// The world described above, with a fixed random source.
std::unique_ptr<CWorld> MakeCompleteWorld();

// A club of country `country` with its names set to `name`, `players` players and a manager.
CClub* AddClub(CWorld& world, int country, const char* name, int players);

}  // namespace kadrex::test
