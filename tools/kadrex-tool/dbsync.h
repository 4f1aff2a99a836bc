#pragma once
// kadrex-tool db sync: the synchronisation view's copy of a continent, a country or a club
// from one database folder into another, saved into the target.

#include <span>
#include <string>

namespace kadrex::tool {

// Runs "db sync" with the arguments behind "sync": kOk when the copy was made and the target
// saved, kFailed (one line on stderr, the target left as it was) when a database cannot be
// read, an entry does not exist, the copy is refused (the texts of strings 846 and 847) or
// the save fails, kUsage (nothing printed) on bad usage.
int DbSync(std::span<const std::string> arguments);

}  // namespace kadrex::tool
