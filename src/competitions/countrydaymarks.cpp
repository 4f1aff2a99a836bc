/*
 * Builds a country's day marks by layering tables: an optional World Cup base, then its
 * continent's cup tables, then indoor matchdays. Each later layer overwrites earlier marks only on
 * the days it marks itself. DayMarkText maps the resulting values to display texts.
 */
#include "competitions/countrydaymarks.h"

#include "base/competitiontexts.h"
#include "competitions/dbcompetition.h"
#include "competitions/scriptfiles.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kEuropeDays = 360;

// Writes the nonzero marks of `table`'s variant for days 0 .. days - 1 over `marks`.
void TakeMarks(DayMarks& marks, const DayMarkTable& table, int variant, int days) {
    for (int day = 0; day < days; ++day) {
        // Zero marks are skipped, so a later table replaces only the days it marks.
        if (const int32_t mark = table.At(variant, day); mark != 0) {
            marks[static_cast<size_t>(day)] = mark;
        }
    }
}

}  // namespace

DayMarks CountryDayMarks(const CWorld& world, int country, int variant) {
    DayMarks marks{};
    if (!IsCountryIndex(country)) {
        return marks;
    }
    const InternationalCalendars& calendars = world.internationalCalendars;
    if (variant == 1) {
        // Unlike TakeMarks this copies every slot, zeros included. It runs first, so nothing is
        // lost by that.
        const DayMarkTable& worldCup = calendars.Table(kWorldCupFile);
        for (int day = 0; day < DayMarkTable::kDaySlots; ++day) {
            marks[static_cast<size_t>(day)] = worldCup.At(0, day);
        }
    }
    const CCountry& record = world.Country(country);
    switch (record.Continent()) {
        case 0:
            TakeMarks(marks, calendars.Table(kEuropeanCupFile), variant, kEuropeDays);
            // Applied after the European cups, so on a day both tables mark, the qualifier mark
            // wins.
            TakeMarks(marks, calendars.Table(kQualiEcFile), variant, kEuropeDays);
            break;
        case 1:
        case 2:
            TakeMarks(marks, calendars.Table(kSouthAmCupFile), variant, DayMarkTable::kDaySlots);
            break;
        default:
            break;
    }
    if ((record.flags & kCountryFlagIndoor) != 0) {
        const CompetitionRegistry& registry = world.Competitions();
        // Numbers start at 1 and the scan stops at the first missing one. Nodes of other types are
        // skipped without ending the scan.
        for (int number = 1;; ++number) {
            const CDBCompetition* node = registry.Find(CompetitionId(0, kKindIndoor, number));
            if (node == nullptr) {
                break;
            }
            if (node->NodeType() != ENodeType::kLeague && node->NodeType() != ENodeType::kRound) {
                continue;
            }
            for (int day = 0; day < DayMarkTable::kDaySlots; ++day) {
                if (node->MatchdayAt(0, day) != 0) {
                    marks[static_cast<size_t>(day)] = kMarkIndoor;
                }
            }
        }
    }
    return marks;
}

std::string_view DayMarkText(int32_t mark) {
    // Negative marks and marks past the text table give an empty view.
    if (mark < 0 || mark >= static_cast<int32_t>(ui::kDayMarkTexts.size())) {
        return {};
    }
    return ui::kDayMarkTexts[static_cast<size_t>(mark)];
}

}  // namespace kadrex
