#pragma once
// The international playing days of one continental file, as the calendars show them beside a
// country's own competitions: per calendar variant, 735 day slots, each 0 or the mark of what
// is played that day (a round kind 1–15, 29 for national teams, 30–34 for the single
// international finals and the intertoto days).

#include <array>
#include <cstdint>

namespace kadrex {

class CDBCompetition;

// The marks that are not round kinds.
inline constexpr int32_t kMarkIndoor = 26;         // an indoor competition plays
inline constexpr int32_t kMarkNationalTeams = 29;  // qualifiers, World Cup, European championship
inline constexpr int32_t kMarkEuroSupercup = 30;
inline constexpr int32_t kMarkChampionsLeagueFinal = 31;
inline constexpr int32_t kMarkUefaCupFinal = 32;
inline constexpr int32_t kMarkWorldClubChamp = 33;
inline constexpr int32_t kMarkIntertoto = 34;

class DayMarkTable {
public:
    static constexpr int kVariants = 2;
    static constexpr int kDaySlots = 735;

    // The mark of `day` in `variant`; 0 outside the table.
    int32_t At(int variant, int day) const;
    void Set(int variant, int day, int32_t mark);
    void Clear();

    // Marks the playing days of a league, round or cup read from a continental file, in both
    // variants. Day slots 1 … 734 are walked (variant 0 stops at 364; variant 1 of a
    // European-championship qualifier starts at 365); a slot from 365 on marks the day 365
    // earlier. A day marked 34 (intertoto) is cleared first; a day already marked keeps its
    // mark; otherwise the node's kind chooses: Champions League 31 for its final, else its
    // round kind; UEFA cup 32 for its final, else its round kind; Toyota cup nothing; European
    // super cup 30; world club championship 33; intertoto 34; qualifiers for the World Cup and
    // the European championship 29; World Cup and European championship 29 in variant 1 only;
    // any other kind its round kind.
    void Mark(const CDBCompetition& node);

    bool operator==(const DayMarkTable&) const = default;

private:
    std::array<std::array<int32_t, kDaySlots>, kVariants> marks_{};
};

}  // namespace kadrex
