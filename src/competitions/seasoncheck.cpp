/*
 * Checks one country's season in one calendar variant. Every calendar competition is validated by
 * its node, top-level leagues are also checked against national-team days, and the masked error
 * bits are collected with each competition's name. SeasonCheckMessages turns the bits into texts
 * in kMessages order. SeasonCheckLines flattens a check into the season label, then each problem's
 * name followed by its messages.
 */
#include "competitions/seasoncheck.h"

#include <array>
#include <utility>

#include "base/competitiontexts.h"
#include "base/cp1252.h"
#include "competitions/dbcompetition.h"
#include "competitions/seasoncalendar.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The order here is the order in which messages are listed for an entry.
constexpr std::array<std::pair<uint32_t, std::string_view>, 5> kMessages = {{
    {kValidateFixturesIncomplete, ui::kCheckFixturesIncomplete},
    {kValidateSeasonIncomplete, ui::kCheckSeasonIncomplete},
    {kValidateTooFewTeams, ui::kCheckTooFewTeams},
    {kValidateReserveTeams, ui::kCheckReserveTeams},
    {kValidateInternationalDates, ui::kCheckInternationalDates},
}};

// The byte of the country's rules that gives the lowest level closed to reserve teams.
constexpr size_t kReserveLimitRuleByte = 2;

// Days outside the marks count as free, so the day before day 0 and the day after the last day
// need no special case.
bool NationalTeamsDay(const DayMarks& marks, int day) {
    return day >= 0 && day < static_cast<int>(marks.size()) &&
           marks[static_cast<size_t>(day)] == kMarkNationalTeams;
}

}  // namespace

uint32_t InternationalDateErrors(const CDBCompetition& league, int variant, const DayMarks& marks) {
    for (int day = 0; day < CDBCompetition::kDaySlots; ++day) {
        // A matchday on, just before or just after a national-team day fails. With day 100 marked,
        // matchdays on 99, 100 or 101 all report, and the loop stops at the first one found.
        if (league.MatchdayAt(variant, day) != 0 &&
            (NationalTeamsDay(marks, day - 1) || NationalTeamsDay(marks, day) ||
             NationalTeamsDay(marks, day + 1))) {
            return kValidateInternationalDates;
        }
    }
    return 0;
}

SSeasonCheck CheckSeason(const CWorld& world, int country, int position, int language) {
    SSeasonCheck check;
    check.position = SeasonVariant(position);
    check.seasonLabel = SeasonLabel(check.position);
    // An invalid country still gets the season label, with no problems.
    if (!IsCountryIndex(country)) {
        return check;
    }
    const int variant = SeasonVariant(position);
    const uint32_t limit = world.Country(country).ruleBytes[kReserveLimitRuleByte];
    const DayMarks marks = CountryDayMarks(world, country, variant);
    for (CompetitionId id : CalendarCompetitions(world.Competitions(), country)) {
        const CDBCompetition* node = world.Competitions().Find(id);
        if (node == nullptr) {
            continue;
        }
        uint32_t errors = node->Validate(variant, limit);
        // Only level-0 leagues are held to the international dates.
        if (id.Kind() == kKindLeague && node->level == 0) {
            errors |= InternationalDateErrors(*node, variant, marks);
        }
        // Only the bits the season check reports are kept, so other validation bits never produce
        // an entry.
        errors &= kSeasonCheckBits;
        if (errors != 0) {
            // An out-of-range language falls back to name slot 0.
            const size_t slot =
                language >= 0 && language < kLanguageSlots ? static_cast<size_t>(language) : 0;
            check.problems.push_back({id, node->names[slot], errors});
        }
    }
    return check;
}

std::vector<std::string_view> SeasonCheckMessages(uint32_t errors) {
    std::vector<std::string_view> messages;
    for (const auto& [bit, text] : kMessages) {
        if ((errors & bit) != 0) {
            messages.push_back(text);
        }
    }
    return messages;
}

std::vector<std::string> SeasonCheckLines(const SSeasonCheck& check) {
    std::vector<std::string> lines = {check.seasonLabel};
    for (const SSeasonCheckEntry& entry : check.problems) {
        lines.push_back(Cp1252ToUtf8(entry.name));
        for (std::string_view message : SeasonCheckMessages(entry.errors)) {
            lines.emplace_back(message);
        }
    }
    return lines;
}

}  // namespace kadrex
