#pragma once
// Leagues: CDBLeagueBase holds the team list and the transfer and squad rules; CDBLeague adds
// the fixture list and the league's rules. Team lists hold club references (bit 24 marks a
// reserve team). A league read from text holds its teams as the text stream wrote them;
// TeamsFromTextReferences translates them once every country's clubs are known.

#include <array>
#include <cstdint>
#include <span>

#include "competitions/dbcompetition.h"
#include "competitions/fixturelist.h"

namespace kadrex {

class CDBLeagueBase : public CDBCompetition {
public:
    static constexpr int kTeamCapacity = 100;

    CDBLeagueBase(CompetitionId id, CompetitionId rootId, ENodeType type);

    int FindTeam(ClubRef id) const override;
    // Appends a team. Refused (false) when the low 16 bits of the id are 0 or the league is
    // full (teamCount >= maxTeams, or the 100 places are used); an id already present counts
    // as success and changes nothing.
    virtual bool AddTeam(ClubRef id);
    // Removes the team and closes the gap; false when it is not in the list.
    virtual bool RemoveTeam(ClubRef id);
    // The insert-at form of AddTeam: the team goes to `position` (clamped to 0..teamCount)
    // and the later teams move up. Same refusals as AddTeam.
    bool AddTeamAt(ClubRef id, int position);

    int TeamCount() const { return teamCount_; }
    std::span<const ClubRef> Teams() const {
        return std::span<const ClubRef>(teams_.data(), static_cast<size_t>(teamCount_));
    }
    // Replaces the list by `teams` as they are (at most 100; no checks).
    void SetTeams(std::span<const ClubRef> teams);
    void ClearTeams();
    // Replaces team `index` (outside the list nothing happens).
    void SetTeam(int index, ClubRef id);

    uint32_t maxTeams = 18;
    uint8_t transferFlags = 3;         // bit 0, 1: free agents any time; bit 2: end loans
    uint32_t loanLimits = 0xFFFFFFFF;  // eight 4-bit limits
    uint32_t squadRules = 0x0000FFFF;  // loan limits and minimum players, see the league view

protected:
    int32_t teamCount_ = 0;
    std::array<ClubRef, kTeamCapacity> teams_{};
};

class CDBLeague : public CDBLeagueBase {
public:
    CDBLeague(CompetitionId id, CompetitionId rootId);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBLeague>(*this);
    }

    bool ReadText(CKLFile& file, uint32_t version) override;
    bool WriteText(CKLFile& file, std::optional<int> ownerOverride) const override;
    void WriteBinary(CMemStream& stream, uint32_t flags,
                     std::optional<int> ownerOverride) const override;
    std::string MatchdayLabel(int matchday) const override;
    uint32_t Validate(int variant, uint32_t limit) const override;
    // (maxTeams rounded up to even - 1) × rounds; 34 for 17 or 18 teams in two rounds.
    int MatchdayCount() const override;

    // Reallocates the fixture list to MatchdayCount() rows of maxTeams / 2 pairings, all
    // empty. Call it whenever maxTeams or rounds change.
    void ResizeFixtures();
    // Translates team references read from text (country << 16 | text number) into club
    // references through `world`'s text numbering; an unknown club becomes 0. Only teams read
    // by ReadText are translated, and only once; otherwise nothing happens.
    void TeamsFromTextReferences(const CWorld& world);
    // True while the team list holds text references not yet translated.
    bool TeamsAreText() const { return teamsAreText_; }

    CDBFixturelist fixtures;
    uint8_t rounds = 2;             // how often every team meets every other
    uint8_t relegationRule = 0;     // REL_RULE_ value and flags
    uint8_t extraRule = 0;          // kept for the game
    uint8_t attendanceFactor = 10;  // per cent, 1..200
    uint8_t wageFactor = 100;       // per cent, 1..250

protected:
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBLeague&>(other);
    }

private:
    // Team `index` as the text stream stores it.
    ClubRef ExportedTeam(int index) const;

    // True while the teams are the text references a record reader found (until
    // TeamsFromTextReferences); such teams are written back as they are.
    bool teamsAreText_ = false;
};

}  // namespace kadrex
