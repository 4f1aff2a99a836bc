#pragma once
// The edits of a country's settings as undoable commands: its league system, league data and
// divisions, its cups, the composition of its leagues and the marks of its clubs, its
// referees, stadiums and additional managers, and the world's rules. Each names the records
// it changes (whole competition trees where nodes are made and removed); undo gives them back
// whole. A command whose operation changes nothing is refused and not recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competitions/cupsettings.h"
#include "competitions/leaguecomposition.h"
#include "competitions/leaguedata.h"
#include "competitions/leaguesystem.h"
#include "editing/command.h"
#include "world/referee.h"
#include "world/stadium.h"

namespace kadrex {

class CWorld;

// "Mettre à jour" of the league-system page (ApplyLeagueSystem). Refused when it leaves the
// country as it was (the same specific system); the outcome is left in `*result` when given.
std::unique_ptr<CCommand> ApplyLeagueSystemCommand(int country, int specific,
                                                   const LevelCounts& shape,
                                                   const LevelRules& rules,
                                                   EApplyLeagueSystem* result = nullptr);
// OK of the league data view (ApplyLeagueData).
std::unique_ptr<CCommand> LeagueDataCommand(CompetitionId league, SLeagueData data, int language);
// OK of the division name view (RenameDivision).
std::unique_ptr<CCommand> RenameDivisionCommand(int country, int level, std::string name,
                                                int language);
// OK of the cup page (ApplyCupPage).
std::unique_ptr<CCommand> CupPageCommand(int country, SCupPage page, int language);
// The club limit (TrimClubs); refused when too many clubs play or nothing was deleted, the
// outcome left in `*result` when given.
std::unique_ptr<CCommand> TrimClubsCommand(const CWorld& world, int country, int maximum,
                                           ETrimClubs* result = nullptr);

// The league composition view: a club added to a league (refused when the league is full or
// holds it already), one league or all of a country's leagues emptied, a mark set on a team.
std::unique_ptr<CCommand> AddTeamCommand(const CWorld& world, CompetitionId league, ClubRef team);
std::unique_ptr<CCommand> EmptyLeagueCommand(CompetitionId league);
std::unique_ptr<CCommand> EmptyAllLeaguesCommand(const CWorld& world, int country);
std::unique_ptr<CCommand> MarkTeamCommand(const CWorld& world, ClubRef team, EClubMark mark);

// Referees: a new one (empty names, particularity 0) under the lowest free number, left in
// `*number` (refused with 256 referees); one changed; several deleted.
std::unique_ptr<CCommand> NewRefereeCommand(int country, int* number = nullptr);
std::unique_ptr<CCommand> ChangeRefereeCommand(int country, int number, CReferee referee);
std::unique_ptr<CCommand> DeleteRefereesCommand(int country, std::vector<int> numbers);

// Stadiums: a new one under the lowest free number (refused with 500 stadiums); one changed
// (refused when the stadium view's checks fail, StadiumProblems); several deleted with their
// references (DeleteStadium).
std::unique_ptr<CCommand> NewStadiumCommand(int country, uint32_t* number = nullptr);
std::unique_ptr<CCommand> ChangeStadiumCommand(int country, uint32_t number, CStadium stadium);
std::unique_ptr<CCommand> DeleteStadiumsCommand(const CWorld& world, int country,
                                                std::vector<uint32_t> numbers);

// Additional managers: a new staff person of `kind` (CreateAdditionalManager), its id left in
// `*id`; several removed from the country's list.
std::unique_ptr<CCommand> NewAdditionalManagerCommand(int country, uint8_t kind,
                                                      PersonId* id = nullptr);
std::unique_ptr<CCommand> DeleteAdditionalManagersCommand(int country, std::vector<PersonId> ids);

}  // namespace kadrex
