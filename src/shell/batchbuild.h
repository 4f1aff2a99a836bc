#pragma once
// The master data build without any window, for build scripts ("kadrex -master ...").

#include <iosfwd>

#include "shell/appcontext.h"

namespace kadrex {

// With "killdata" the batch build first thins the home country to this many clubs.
inline constexpr int kThinnedCountry = 14;
inline constexpr int kThinnedClubLimit = 100;

// Prints the language and path lines to `out`, makes the batch path current when one was
// given, then in that folder: loads the support tables of "database", opens the badge archive
// "badges.big" (silently), creates a database and loads it from "database", thins the home
// country when the build flags ask (kKillData), runs the master data build in batch mode
// without a progress view, releases the database, the tables and the archive, and prints
// "Ready". Messages (the thinning's refusal, a file that could not be written) go to `err`
// as lines. Returns the process exit code: 0 after a build that wrote its file or found no
// complete country, 1 when the batch path could not be made current or the master data file
// could not be written.
int RunBatchBuild(CAppContext& context, std::ostream& out, std::ostream& err);

// Thins country `country` of `world` to at most `limit` clubs. Every club of the country that
// plays (as its first or second team) in one of the country's competitions is kept. When more
// than `limit` clubs play, the message "To many Teams used in current competition structure,
// please remove some leagues!" goes to `ui` and nothing is deleted (false). Otherwise clubs
// that play in none of them are deleted in club-number order (the national team never) as long
// as the country holds more than `limit` clubs (national team included); their persons stay
// in the world, in no squad. True unless refused.
bool ThinCountryClubs(CWorld& world, int country, int limit, CUserInterface& ui);

}  // namespace kadrex
