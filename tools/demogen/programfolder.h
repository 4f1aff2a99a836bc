#pragma once
// Writes a complete program folder from a world plan:
//
//   database/            countries.sav and the name lists (copied from the shipped data),
//                        Country1..206.sav, Rules.sav, Without.sav (written by the core's
//                        database save)
//   database/fre/        the support tables (copied)
//   script/              the league systems, cup formats and continental files (copied)
//   badges/color/Badge<size>/   the 24 pattern badges, in the four sizes
//   badges/<Country>/Badge<size>/clubNNN.tga   each club's own badge, when the plan gives one
//   badges.big           the same badges as packed archive members "Badges\..."
//
// The same plan and data give the same bytes in every file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "worldgenerator.h"

namespace kadrex::demogen {

struct SProgramFolderReport {
    SWorldStats world;
    int badgeFiles = 0;  // TGA files written (each also an archive member)
};

// Writes the folder `out` (created when missing; files already there are replaced, others are
// left alone). `dataFolder` is the shipped data folder (database/, script/). False with a
// reason when anything could not be read or written.
bool WriteProgramFolder(const SWorldPlan& plan, const std::filesystem::path& dataFolder,
                        const std::filesystem::path& out, SProgramFolderReport& report,
                        std::string& error);

// The shipped data folder this program was built with.
std::filesystem::path ShippedDataFolder();

// The command line shared by make-demo-world and make-bench-world: "[--data DIR] OUTDIR".
// `makePlan` gets the shipped country list. Prints a summary on success; returns 0, 1 with one
// line on stderr on failure, 2 with the usage on a bad command line.
using PlanMaker = std::function<SWorldPlan(const std::vector<CountryListEntry>&)>;
int RunGeneratorCommand(std::string_view program, std::span<const std::string> arguments,
                        const PlanMaker& makePlan);

}  // namespace kadrex::demogen
