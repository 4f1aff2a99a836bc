/*
 * Builds a country's season calendar from the world's competition registry. The columns come from
 * CalendarCompetitions with leagues first, the international column comes from CountryDayMarks for
 * the chosen variant, and each cell shows the node's matchday on that day. CSeasonCalendar keeps
 * only ids and looks nodes up on every query, so Refresh is what takes in competitions that were
 * added or removed. ClickTargets decides which competitions a click affects, and ToggleMatchday
 * applies the change to one node.
 */
#include "competitions/seasoncalendar.h"

#include "base/competitiontexts.h"
#include "base/cp1252.h"
#include "base/strings.h"
#include "competitions/competitionregistry.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcompetition.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kMaxLeagueNumber = 0xFFFF;
constexpr int kLeagueCups = 4;

}  // namespace

std::string SeasonLabel(int position) {
    // Position 1, or any odd position, steps back one year, giving 2005 and 2006.
    const int back = SeasonVariant(position);
    return FormatText(ui::kSeasonLabel, kFirstSeasonYear - back, kFirstSeasonYear + 1 - back);
}

std::string CalendarDateText(int day) {
    if (day < 0 || day >= kSeasonDays) {
        return {};
    }
    // Day 45 is day 16 of month index 1.
    return FormatText(ui::kCalendarDate, day % kDaysPerMonth + 1,
                      ui::kSeasonMonths[static_cast<size_t>(day / kDaysPerMonth)]);
}

std::vector<CompetitionId> CalendarCompetitions(const CompetitionRegistry& registry, int country) {
    std::vector<CompetitionId> ids;
    // Leagues are numbered from 0 and read until the first missing number, so a league after a gap
    // gets no column.
    for (int number = 0; number <= kMaxLeagueNumber; ++number) {
        const CompetitionId league(country, kKindLeague, number);
        if (registry.Find(league) == nullptr) {
            break;
        }
        ids.push_back(league);
    }
    // The remaining columns come in this fixed order, and each is kept only if the registry holds
    // it.
    std::vector<CompetitionId> others = {NationalCupId(country)};
    for (int cup = 0; cup < kLeagueCups; ++cup) {
        others.emplace_back(country, kKindLeagueCup, cup);
    }
    others.emplace_back(country, kKindConferenceCup, 0);
    others.emplace_back(country, kKindChallengeShield, 0);
    others.emplace_back(country, kKindSuperCup, 0);
    for (CompetitionId id : others) {
        if (registry.Find(id) != nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int> ComparisonCountries(const CWorld& world, int country) {
    std::vector<int> countries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (n != country && world.Country(n).ClubCount() >= kComparisonMinimumClubs) {
            countries.push_back(n);
        }
    }
    return countries;
}

void ToggleMatchday(CDBCompetition& node, int variant, int day) {
    // An occupied day, the node's or a target's, turns the click into a removal. This is checked
    // before the neighbour rule, so an existing matchday can always be taken away.
    if (node.MatchdayAtOrTarget(variant, day) != 0) {
        node.RemoveMatchday(variant, day);
        return;
    }
    // A league plays no two days running: a neighbouring matchday, its own or one of the
    // competitions it feeds, keeps the day free.
    if (node.MatchdayAtOrTarget(variant, day - 1) != 0 ||
        node.MatchdayAtOrTarget(variant, day + 1) != 0) {
        return;
    }
    node.InsertMatchday(variant, day);
}

// --- the calendar

CSeasonCalendar::CSeasonCalendar(const CWorld& world, int country, int language)
    : world_(world), country_(country), language_(language) {
    Refresh();
}

void CSeasonCalendar::Refresh() {
    shown_ = CalendarCompetitions(world_.Competitions(), country_);
    leagues_ = 0;
    // CalendarCompetitions lists leagues first, so the leading league-kind entries are the league
    // columns.
    while (leagues_ < static_cast<int>(shown_.size()) &&
           shown_[static_cast<size_t>(leagues_)].Kind() == kKindLeague) {
        ++leagues_;
    }
    marks_ = CountryDayMarks(world_, country_, Variant());
}

void CSeasonCalendar::SetSeasonPosition(int position) {
    // The position is stored already reduced, so SeasonPosition returns 0 or 1.
    position_ = SeasonVariant(position);
    // The international marks depend on the variant, so they are rebuilt along with it.
    marks_ = CountryDayMarks(world_, country_, Variant());
}

void CSeasonCalendar::SetComparisonCountry(int country) {
    // An invalid index or the calendar's own country clears the comparison to 0.
    comparison_ = IsCountryIndex(country) && country != country_ ? country : 0;
}

const CDBCompetition* CSeasonCalendar::Node(CompetitionId id) const {
    return id.IsNone() ? nullptr : world_.Competitions().Find(id);
}

CompetitionId CSeasonCalendar::ColumnCompetition(int column) const {
    // The comparison column comes right after the last competition column: with three
    // competitions, columns 2 to 4 map to them and column 5 is the comparison.
    if (column == ComparisonColumn()) {
        return comparison_ != 0 ? TopLeagueId(comparison_) : CompetitionId();
    }
    const int index = column - kFirstCompetitionColumn;
    if (index < 0 || index >= static_cast<int>(shown_.size())) {
        return {};
    }
    return shown_[static_cast<size_t>(index)];
}

std::string CSeasonCalendar::Heading(int column) const {
    if (column == kDateColumn) {
        return std::string(ui::kCalendarDateColumn);
    }
    if (column == kInternationalColumn) {
        return std::string(ui::kCalendarInternationalColumn);
    }
    const CDBCompetition* node = Node(ColumnCompetition(column));
    // A language outside the name slots gives an empty heading rather than an out-of-range read.
    if (node == nullptr || language_ < 0 || language_ >= kLanguageSlots) {
        return {};
    }
    return Cp1252ToUtf8(node->names[static_cast<size_t>(language_)]);
}

int32_t CSeasonCalendar::DayMark(int day) const {
    if (day < 0 || day >= static_cast<int>(marks_.size())) {
        return 0;
    }
    return marks_[static_cast<size_t>(day)];
}

std::string CSeasonCalendar::CellText(int row, int column) const {
    if (row < 0 || row >= kSeasonDays) {
        return {};
    }
    if (column == kDateColumn) {
        return CalendarDateText(row);
    }
    if (column == kInternationalColumn) {
        return std::string(DayMarkText(DayMark(row)));
    }
    const CDBCompetition* node = Node(ColumnCompetition(column));
    if (node == nullptr) {
        return {};
    }
    const int matchday = node->MatchdayAt(Variant(), row);
    // Matchday 0 means no match that day and is shown as an empty cell.
    return matchday != 0 ? Cp1252ToUtf8(node->MatchdayLabel(matchday)) : std::string();
}

std::vector<CompetitionId> CSeasonCalendar::ClickTargets(int row, int column) const {
    // Rows before kFirstEditableRow and the date, international and comparison columns take no
    // click.
    if (row < kFirstEditableRow || row >= kSeasonDays || column < kFirstCompetitionColumn ||
        column >= ComparisonColumn()) {
        return {};
    }
    const CompetitionId clicked = ColumnCompetition(column);
    const CDBCompetition* node = Node(clicked);
    if (node == nullptr) {
        return {};
    }
    const bool isLeague = column - kFirstCompetitionColumn < leagues_;
    // Cups and other non-league columns always affect only themselves, whatever the mode.
    if (!isLeague || mode_ == ECalendarEditMode::kOneLeague) {
        return {clicked};
    }
    std::vector<CompetitionId> targets;
    for (int index = 0; index < leagues_; ++index) {
        const CompetitionId league = shown_[static_cast<size_t>(index)];
        const CDBCompetition* other = Node(league);
        if (other == nullptr) {
            continue;
        }
        // Any mode other than the two above is the same-level mode, which matches on the clicked
        // node's level.
        if (mode_ == ECalendarEditMode::kAllLeagues || other->level == node->level) {
            targets.push_back(league);
        }
    }
    return targets;
}

}  // namespace kadrex
