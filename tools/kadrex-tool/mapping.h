#pragma once
// kadrex-tool db map-players and db map-clubs: the ID mapping of the administration menu from
// the command line, with the tables of CSV files (README: "Mapping tables"). Each takes the
// arguments behind its verb.

#include <span>
#include <string>

#include "command.h"  // kFound: some person or club was not found

namespace kadrex::tool {

int DbMapPlayers(std::span<const std::string> arguments);
int DbMapClubs(std::span<const std::string> arguments);

// The usage lines of the two verbs, for "db --help".
extern const char* const kDbMappingUsage;

}  // namespace kadrex::tool
