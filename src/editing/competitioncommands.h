#pragma once
// Edits of the competition nodes: a whole node replaced by an edited copy (views that work on
// a copy and confirm it as a whole), and changes of matchday tables, which may reach down the
// chain of nodes a competition feeds (the calendar's clicks).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "competitions/competitionid.h"
#include "editing/command.h"

namespace kadrex {

class CDBCompetition;
class CompetitionRegistry;

// The node with the id of `edited` takes the record of `edited`, a copy of it (Clone, or the
// copy constructor of its class) that was changed; undo puts the whole record back. Refused
// when the node is missing or of another class.
std::unique_ptr<CCommand> ReplaceCompetitionNode(std::string_view text,
                                                 const CDBCompetition& edited);

// An operation on matchday tables. `operation` runs on the world's registry; the matchday
// tables of the nodes named, and of every node they reach through their targets, are taken
// before and after it, and those that changed are what undo and redo put back. Refused when
// no table changed.
using MatchdayOperation = std::function<void(CompetitionRegistry& registry)>;
std::unique_ptr<CCommand> MakeMatchdayOperation(std::string_view text,
                                                std::vector<CompetitionId> nodes,
                                                MatchdayOperation operation);

// A click of the calendar: day `day` of calendar variant `variant` toggled in each competition
// in turn (ToggleMatchday). Refused when it changes nothing.
std::unique_ptr<CCommand> ToggleMatchdaysCommand(std::vector<CompetitionId> competitions,
                                                 int variant, int day);

}  // namespace kadrex
