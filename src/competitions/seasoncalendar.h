#pragma once
// A country's season plan as the calendar "Principales rencontres" shows and edits it: the
// competitions in their columns, the 360 days of a season in twelve months of 30 days from
// July, the two seasons with their calendar variants, the international marks, and what a
// click on a day toggles.

#include <array>
#include <string>
#include <vector>

#include "competitions/competitionid.h"
#include "competitions/countrydaymarks.h"

namespace kadrex {

class CDBCompetition;
class CWorld;
class CompetitionRegistry;

inline constexpr int kSeasonDays = 360;
inline constexpr int kDaysPerMonth = 30;
inline constexpr int kSeasonMonths = 12;
// The season scroller's positions: 0 is 2006/2007, 1 is 2005/2006.
inline constexpr int kSeasonPositions = 2;
inline constexpr int kFirstSeasonYear = 2006;
// Countries offered for comparison hold at least this many clubs.
inline constexpr int kComparisonMinimumClubs = 10;

// How far a click on a league's day reaches.
enum class ECalendarEditMode {
    kOneLeague = 0,   // "Journée d'une division": the clicked competition
    kAllLeagues = 1,  // "Journée toutes divisions": every league of the calendar
    kSameLevel = 2,   // "Journée même division": every league of the clicked league's level
};

// The calendar variant a season position edits (position mod 2).
constexpr int SeasonVariant(int position) {
    return ((position % kSeasonPositions) + kSeasonPositions) % kSeasonPositions;
}
// "2006/2007" for position 0, "2005/2006" for position 1.
std::string SeasonLabel(int position);
// The first day of month 0 (July) .. 11 (June).
constexpr int MonthFirstDay(int month) {
    return month * kDaysPerMonth;
}
// "1 Juillet" for day 0, "30 Juin" for day 359 (UTF-8); empty outside the season.
std::string CalendarDateText(int day);

// The country's competitions in the calendar's column order: its leagues (c, 1, 0), (c, 1, 1),
// ... while they exist, its national cup (c, 3, 0), its league cups (c, 4, 0..3), (c, 6, 0),
// (c, 5, 0) and its super cup (c, 7, 0), those that exist.
std::vector<CompetitionId> CalendarCompetitions(const CompetitionRegistry& registry, int country);

// The countries 1..206 other than `country` that hold at least 10 clubs, in number order.
std::vector<int> ComparisonCountries(const CWorld& world, int country);

// A click on day `day` of competition `node` in calendar variant `variant`:
// 1. when the node, or a target on its level (or without a level) down its chain, plays that
//    day, that matchday is removed and the later ones move down by one;
// 2. else, when the node or its first target (down its chain) plays the day before or after,
//    nothing happens;
// 3. else a matchday is inserted on the day (which may be handed on to the targets once all
//    of the node's matchdays are placed).
void ToggleMatchday(CDBCompetition& node, int variant, int day);

// The calendar of one country: which columns it has, what each cell shows and what a click
// on it changes. Texts are UTF-8. The competitions are looked up by id each time, so the
// calendar stays valid while edits come and go; Refresh takes in new columns and marks.
class CSeasonCalendar {
public:
    // Column 0 is the date, column 1 the international marks, then the country's competitions,
    // and last the comparison country's top league (empty until one is chosen).
    static constexpr int kDateColumn = 0;
    static constexpr int kInternationalColumn = 1;
    static constexpr int kFirstCompetitionColumn = 2;
    // The first rows take no clicks.
    static constexpr int kFirstEditableRow = 2;

    // `language` chooses the competitions' names (0..4).
    CSeasonCalendar(const CWorld& world, int country, int language);

    // Takes in competitions that came or went and the international marks again.
    void Refresh();

    int Country() const { return country_; }
    int SeasonPosition() const { return position_; }
    void SetSeasonPosition(int position);
    int Variant() const { return SeasonVariant(position_); }

    ECalendarEditMode EditMode() const { return mode_; }
    void SetEditMode(ECalendarEditMode mode) { mode_ = mode; }

    // 0 when no country is compared.
    int ComparisonCountry() const { return comparison_; }
    void SetComparisonCountry(int country);

    int RowCount() const { return kSeasonDays; }
    int ColumnCount() const {
        return kFirstCompetitionColumn + static_cast<int>(shown_.size()) + 1;
    }
    int ComparisonColumn() const { return ColumnCount() - 1; }
    // The competitions of the country's columns (without the comparison column).
    const std::vector<CompetitionId>& Competitions() const { return shown_; }
    // The competition of a column: none for the date and international columns, and for the
    // comparison column while no country is compared.
    CompetitionId ColumnCompetition(int column) const;
    // The range of columns holding the country's leagues: [first, first + count).
    int FirstLeagueColumn() const { return kFirstCompetitionColumn; }
    int LeagueColumnCount() const { return leagues_; }

    std::string Heading(int column) const;
    std::string CellText(int row, int column) const;
    // The international mark of a day in the chosen variant.
    int32_t DayMark(int day) const;

    // The competitions a click on (row, column) toggles, in column order: none on the first
    // two rows and on the date, international and comparison columns; every league with the
    // mode "toutes divisions", the leagues of the clicked one's level with "même division";
    // otherwise the clicked competition alone.
    std::vector<CompetitionId> ClickTargets(int row, int column) const;

private:
    const CDBCompetition* Node(CompetitionId id) const;

    const CWorld& world_;
    int country_;
    int language_;
    int position_ = 0;
    ECalendarEditMode mode_ = ECalendarEditMode::kOneLeague;
    int comparison_ = 0;
    std::vector<CompetitionId> shown_;
    int leagues_ = 0;
    DayMarks marks_{};
};

}  // namespace kadrex
