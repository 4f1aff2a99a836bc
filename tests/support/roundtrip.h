#pragma once
// A world saved into a fresh folder, loaded again as the editor loads it, and built into a
// master data file: what a structural edit must survive.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "databaseio/masterbuild.h"

namespace kadrex {
class CWorld;
}

namespace kadrex::test {

struct SRoundTrip {
    std::unique_ptr<CWorld> reloaded;  // the saved world, loaded with the shipped scripts
    std::vector<std::string> repairs;  // what the load's repair passes changed
    EMasterBuildResult build = EMasterBuildResult::kCannotCreate;
    uint32_t masterSize = 0;  // bytes of the master data file built from the reloaded world
};

// The complete test world (support/completeworld.h) in which country 45 is complete too (league
// system 1 with twelve clubs), so that a build writes a master data file whatever becomes of
// country 14; saved and loaded once, as a database the editor opens is.
std::unique_ptr<CWorld> MakeWorldWithTwoCompleteCountries();

// Saves `world` into `folder` (its own folder is left as it was) and loads the files into a new
// world with the shipped scripts; `build` stays unset.
SRoundTrip SaveAndReload(CWorld& world, const std::filesystem::path& folder);

// Saves `world` (its folder is left as it was), loads the files into a new world and runs a
// batch master data build of it in language 0.
SRoundTrip SaveReloadAndBuild(CWorld& world);

}  // namespace kadrex::test
