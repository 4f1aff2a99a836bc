#pragma once
// The country's own lists as its settings pages change them: referees, stadiums and
// additional managers.
//
// Deleting a stadium clears every reference to it: the stadium of the country's clubs, the
// country's national stadium and the final venues of the rules record (country << 16 |
// number). A club's stadium is stored in the text form as the count of the stadiums up to it,
// so a reference left behind would silently name a neighbouring stadium after a save, and a
// new stadium taking the free number later would inherit it; cleared, such a club and the
// country simply have no stadium until one is chosen again. References to the other
// stadiums keep their numbers.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/ids.h"
#include "world/stadium.h"

namespace kadrex {

class CWorld;
struct CPlayer;

// Removes stadium `number` of country `country` and clears the references to it (see above).
// False when there is no such stadium.
bool DeleteStadium(CWorld& world, int country, uint32_t number);

// After the rows `removed` (indexes into a list of `rowCount` rows) were removed from a list,
// the row to select: the nearest remaining row to the first removed one (-1 when none is
// left).
int RowAfterRemoval(int rowCount, std::span<const int> removed);

// The message of a stadium problem (shown under "Erreur !"), UTF-8.
std::string_view StadiumProblemText(EStadiumProblem problem);
// The messages of every problem of `stadium`, one per line; empty when it may be stored.
std::string StadiumProblemsText(const CStadium& stadium);

// A new additional manager of country `country` with kind `kind` (1..18), set up as a new
// staff member (world/staff.h) under an id that no person of the world and no additional
// manager of any country uses; it is put into the country's list. nullptr for a country
// outside 1..206 or a kind outside 1..18.
CPlayer* CreateAdditionalManager(CWorld& world, int country, uint8_t kind);

}  // namespace kadrex
