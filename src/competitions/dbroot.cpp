/*
 * Builds a tree root that is its own root and keeps its id's owner.
 */
#include "competitions/dbroot.h"

namespace kadrex {

CDBRoot::CDBRoot(CompetitionId id)
    : CDBCompetition(id, id, ENodeType::kRoot), ownerNumber(id.Owner()) {}

}  // namespace kadrex
