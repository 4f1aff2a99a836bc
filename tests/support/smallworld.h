#pragma once
// A small world for the main-window tests: the shipped country list, with leagues, clubs and
// players in three countries. Names are Windows-1252 record text, some with accents.
//
// Germany (14): leagues "Bundesliga" (0) and "2. Bundesliga" (1).
//   club 1 "Zeta FC"       league 0, three players (ratings around 70)
//   club 2 "Étoile Rouge"  league 1, two players (around 50) and one staff member
//   club 3 "alpha 04"      league 0, two players (around 40) and a junior (around 90)
//   club 4 "Beta United"   (French name "Beta Unie") in no league, one player (around 60)
//   club 5 "Omega"         in no league, nobody
//   national team "Allemagne"
// Spain (45): league "Primera"; club 1 "Real Test" (two players), club 2 "Atlético" (one).
// Brazil (58, South America): club 1 "Santos Test" in no league, one player.

#include <filesystem>
#include <memory>

#include "world/ids.h"

namespace kadrex {
class CWorld;
struct CClub;
struct CPlayer;
}  // namespace kadrex

namespace kadrex::test {

inline constexpr int kGermany = 14;
inline constexpr int kSpain = 45;
inline constexpr int kBrazil = 58;

// The repository's data folder, laid out as a program folder ("database/countries.sav", ...).
std::filesystem::path ShippedProgramFolder();

// Fills `world` (in its created state, made from the shipped country list) as described above.
void FillSmallWorld(CWorld& world);
std::unique_ptr<CWorld> MakeSmallWorld();

// A player (kind 0) of `club` whose 43 attributes are all `attributes`.
CPlayer& AddPlayer(CWorld& world, CClub& club, int attributes, int talent, bool junior = false);

}  // namespace kadrex::test
