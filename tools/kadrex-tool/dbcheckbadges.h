#pragma once
// kadrex-tool db check-badges: the "Vérifier logos" list of a program folder.

#include <span>
#include <string>

namespace kadrex::tool {

// Runs "db check-badges" with the arguments behind "check-badges"; the exit status.
int CheckBadgesCommand(std::span<const std::string> arguments);

}  // namespace kadrex::tool
