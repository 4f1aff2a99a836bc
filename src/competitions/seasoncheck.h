#pragma once
// The season check of a country's calendar ("Contrôler"): every competition of the calendar
// validated for one season, and the top league kept off the national teams' days.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/competitionid.h"
#include "competitions/countrydaymarks.h"

namespace kadrex {

class CDBCompetition;
class CWorld;

// Error bit of the international-date check, beside the kValidate... bits of the nodes.
inline constexpr uint32_t kValidateInternationalDates = 0x100000;
// The bits the check reports, each with its message.
inline constexpr uint32_t kSeasonCheckBits = 0x1F0000;

// 0x100000 when one of the league's matchdays of `variant` falls on a day marked for the
// national teams (29) in `marks`, or on the day before or after one; else 0.
uint32_t InternationalDateErrors(const CDBCompetition& league, int variant, const DayMarks& marks);

struct SSeasonCheckEntry {
    CompetitionId competition;
    std::string name;     // in the requested language, Windows-1252
    uint32_t errors = 0;  // kSeasonCheckBits only
};

struct SSeasonCheck {
    int position = 0;         // the season scroller's position
    std::string seasonLabel;  // "2006/2007", UTF-8
    // The competitions with problems, in the calendar's column order.
    std::vector<SSeasonCheckEntry> problems;

    bool Clean() const { return problems.empty(); }
};

// The check of country 1..206 for season position `position` (0 is 2006/2007, variant 0; 1 is
// 2005/2006, variant 1): every competition of the calendar (CalendarCompetitions) validated
// with the country's reserve limit (its rule byte 2), and for its leagues of level 0 also the
// international-date check against CountryDayMarks. Names are taken in `language`.
SSeasonCheck CheckSeason(const CWorld& world, int country, int position, int language);

// The messages of a competition's error bits, in bit order (UTF-8).
std::vector<std::string_view> SeasonCheckMessages(uint32_t errors);

// The result list as the calendar shows it (UTF-8): the season label, then for each
// competition with problems its name and one line per message.
std::vector<std::string> SeasonCheckLines(const SSeasonCheck& check);

}  // namespace kadrex
