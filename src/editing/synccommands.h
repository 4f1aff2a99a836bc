#pragma once
// The copies of the synchronisation of databases as undoable commands of the target database:
// a continent, a country or a club of a source world copied onto the target's, and a club
// added to a target country as a copy. The source world is only read; it may be the target
// world itself (a copy within one database). Each command reads its source when it is first
// done, so it must be pushed while the source is open; undo and redo never read it again.

#include <cstdint>
#include <memory>
#include <vector>

#include "editing/command.h"
#include "world/ids.h"
#include "world/squadoperations.h"

namespace kadrex {

class CWorld;

// The countries 1..206 that both worlds place on continent 0..5, in number order.
std::vector<int> ContinentCountries(const CWorld& target, const CWorld& source, int continent);

// CopyCountry of country `sourceCountry` of `source` onto country `targetCountry` of the
// target world `target` (countrycopy option bits). Refused when either number is not a
// country 1..206 or both name the same country of the same world.
std::unique_ptr<CCommand> CopyCountryCommand(const CWorld& target, int targetCountry,
                                             const CWorld& source, int sourceCountry,
                                             uint32_t options);

// CopyCountry of every country of ContinentCountries(target, source, continent) onto the
// same-numbered country of the target, as one edit. Refused when there is none, or when the
// source is the target world (every country would be copied onto itself).
std::unique_ptr<CCommand> CopyContinentCommand(const CWorld& target, const CWorld& source,
                                               int continent, uint32_t options);

// CopyClub of club `sourceClub` of `source` onto club `targetClub` of the target (clubcopy
// option bits; bit 24 of the references ignored). Refused when either club does not exist or
// both are the same club of the same world. A partner or rival the copy brings that is not a
// club of the target club's country in the target world is cleared.
std::unique_ptr<CCommand> CopyClubCommand(const CWorld& target, ClubRef targetClub,
                                          const CWorld& source, ClubRef sourceClub,
                                          uint32_t options);

// A new club of country `country` of the world the command is pushed to ("Créer club", with its
// 511-club limit), filled by CopyClub from club `sourceClub` of `source` with every option
// (partner and rivals kept only where they name a club of `country` in the target world).
// Refused when the source club does not exist or the country's club list is full. `*result`
// (when given) receives how the creation ended and `*created` the new club's id, both while
// the command is first done: they must outlive that.
std::unique_ptr<CCommand> CopyClubAsNewCommand(int country, const CWorld& source,
                                               ClubRef sourceClub, ClubId* created = nullptr,
                                               ESquadResult* result = nullptr);

}  // namespace kadrex
