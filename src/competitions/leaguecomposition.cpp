/*
 * Reads and changes the promotion, relegation and cup marks kept in a club's team flags, lists a
 * country's clubs for the composition view, and empties leagues. Every single mark goes through
 * TeamMarkBit, which picks the first-team or the reserve-team bit of a pair. The mask constants
 * cover both bits of a pair at once, so cup marks can be taken from other clubs whole. Each
 * function looks its club or league up in the given CWorld and stops when the lookup fails.
 */
#include "competitions/leaguecomposition.h"

#include "competitions/dbleague.h"
#include "competitions/leaguesystem.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Each mask covers both bits of one mark kind: the first-team bit and the reserve-team bit above
// it.
constexpr uint16_t kPromotedBits = 0x03;
constexpr uint16_t kRelegatedBits = 0x0C;
constexpr uint16_t kWinnerBits = 0x30;
constexpr uint16_t kFinalistBits = 0xC0;

}  // namespace

// The reserve team's bit sits one place above the first team's: promoted 0x01 becomes 0x02, and
// cup winner 0x10 becomes 0x20.
uint16_t TeamMarkBit(uint16_t mark, ClubRef team) {
    return IsSecondTeam(team) ? static_cast<uint16_t>(mark << 1) : mark;
}

std::vector<EClubMark> TeamMarks(const CWorld& world, ClubRef team) {
    std::vector<EClubMark> marks;
    const CClub* club = world.FindClub(team);
    if (club == nullptr) {
        return marks;
    }
    // The order of this array is the order of the returned marks.
    const std::pair<uint16_t, EClubMark> kinds[] = {
        {teammark::kPromoted, EClubMark::kPromoted},
        {teammark::kRelegated, EClubMark::kRelegated},
        {teammark::kCupWinner, EClubMark::kCupWinner},
        {teammark::kCupFinalist, EClubMark::kCupFinalist}};
    for (const auto& [bit, mark] : kinds) {
        if ((club->teamFlags & TeamMarkBit(bit, team)) != 0) {
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<SCompositionClub> CompositionClubs(const CWorld& world, int country, bool hideReserves,
                                               int language) {
    std::vector<SCompositionClub> rows;
    // An invalid country index gives an empty list.
    if (!IsCountryIndex(country)) {
        return rows;
    }
    for (const auto& [id, club] : world.Country(country).Clubs()) {
        if (club->IsNationalTeam()) {
            continue;
        }
        rows.push_back({id, club->DisplayName(language, false)});
        if (!hideReserves) {
            // The reserve row reuses the club's id with kSecondTeamBit OR-ed in and directly
            // follows the first-team row.
            rows.push_back({id | kSecondTeamBit, club->DisplayName(language, true)});
        }
    }
    return rows;
}

bool MarkTeam(CWorld& world, ClubRef team, EClubMark mark) {
    CClub* club = world.FindClub(team);
    if (club == nullptr) {
        return false;
    }
    uint16_t flags = club->teamFlags;
    // Promoted and relegated change only this team's bits, so marking the reserve team leaves the
    // first team's marks alone.
    const auto own = [team](uint16_t bit) { return TeamMarkBit(bit, team); };
    switch (mark) {
        case EClubMark::kPromoted:
            flags = static_cast<uint16_t>((flags & ~own(teammark::kRelegated)) |
                                          own(teammark::kPromoted));
            break;
        case EClubMark::kRelegated:
            flags = static_cast<uint16_t>((flags & ~own(teammark::kPromoted)) |
                                          own(teammark::kRelegated));
            break;
        case EClubMark::kNone:
            // Cup marks are kept here.
            flags = static_cast<uint16_t>(flags &
                                          ~(own(teammark::kPromoted) | own(teammark::kRelegated)));
            break;
        case EClubMark::kCupWinner:
        case EClubMark::kCupFinalist: {
            const bool winner = mark == EClubMark::kCupWinner;
            const uint16_t kindBits = winner ? kWinnerBits : kFinalistBits;
            // The mask removes this mark kind from both teams of every other club in the country.
            for (const auto& [id, other] : world.Country(club->Country()).Clubs()) {
                if (other.get() != club) {
                    other->SetTeamFlags(static_cast<uint16_t>(other->teamFlags & ~kindBits));
                }
            }
            // On this club both cup kinds are cleared for both teams before the new bit is set:
            // flags 0x11 marked reserve finalist become (0x11 & ~0xF0) | 0x80 = 0x81.
            flags =
                static_cast<uint16_t>((flags & ~(kWinnerBits | kFinalistBits)) |
                                      own(winner ? teammark::kCupWinner : teammark::kCupFinalist));
            break;
        }
    }
    // The other clubs were written in the loop; this club is written once with all of its changes.
    club->SetTeamFlags(flags);
    return true;
}

bool EmptyLeague(CWorld& world, CompetitionId id) {
    auto* league = world.Competitions().FindAs<CDBLeagueBase>(id);
    // Something that is not a league, or a league with no teams, is left unchanged and gives
    // false.
    if (league == nullptr || league->TeamCount() == 0) {
        return false;
    }
    league->ClearTeams();
    return true;
}

bool EmptyAllLeagues(CWorld& world, int country) {
    bool emptied = false;
    for (CDBLeague* league : LeaguesOf(world, country)) {
        // EmptyLeague stands before ||, so it runs for every league even after an earlier one
        // returned true.
        emptied = EmptyLeague(world, league->Id()) || emptied;
    }
    return emptied;
}

}  // namespace kadrex
