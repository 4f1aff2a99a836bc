#pragma once
// kadrex-tool db season-check: the calendar's season check of every country, for scripts.

#include <span>
#include <string>

#include "command.h"  // kOk, kFound, kFailed, kUsage

namespace kadrex::tool {

// Runs "db season-check" with the arguments behind "season-check": kOk when every country
// checked is clean, kFound when the check reports problems, kFailed when the database cannot
// be read, kUsage (nothing printed) on bad usage.
int SeasonCheck(std::span<const std::string> arguments);

}  // namespace kadrex::tool
