#pragma once
// A club of a country; the country's national team is the club with local number 0xFFFF.
// The club does not own its people: its squad list names persons of the world registry.

#include <array>
#include <string>

#include "shell/settings.h"
#include "world/ids.h"
#include "world/squadlist.h"

namespace kadrex {

class CWorld;

struct CClub {
    CClub(CWorld* owner, ClubId id) : owner(owner), id(id) {}

    uint16_t Local() const { return LocalNumber(id); }
    int Country() const { return CountryOf(id); }
    bool IsNationalTeam() const { return Local() == kNationalTeamLocal; }

    CWorld* owner;
    ClubId id;
    std::array<std::string, kLanguageCount> names;
    CSquadList squad;
};

}  // namespace kadrex
