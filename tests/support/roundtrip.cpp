/*
 * Saves worlds and loads them back as the editor does, optionally running a master data build on
 * the reloaded copy. SaveAndReload swaps a test folder in only for the save, then loads into a
 * fresh world with the shipped scripts and collects the repair log. SaveReloadAndBuild adds the
 * build on top. MakeWorldWithTwoCompleteCountries returns a reloaded world, so it already carries
 * whatever a load changes.
 */
#include "support/roundtrip.h"

#include <utility>

#include "base/progress.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "competitions/scriptfiles.h"
#include "databaseio/database.h"
#include "persistence/namepool.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/repairlog.h"
#include "world/world.h"

namespace kadrex::test {

std::unique_ptr<CWorld> MakeWorldWithTwoCompleteCountries() {
    std::unique_ptr<CWorld> world = MakeCompleteWorld();
    CCountry& other = world->Country(kOtherCountry);
    other.ruleBytes[2] = 1;
    CreateCountryCompetitions(world->Competitions(), kOtherCountry, false);
    LoadLeagueSystem(world->Competitions(), ScriptFolder(), 1, kOtherCountry);
    auto* league =
        world->Competitions().FindAs<CDBLeague>(CompetitionId(kOtherCountry, kKindLeague, 0));
    // Clubs are added until country 45 has twelve. Each is named after the count at that moment,
    // so three existing clubs lead to "Club 3" through "Club 11".
    while (other.ClubCount() < 12) {
        AddClub(*world, kOtherCountry, ("Club " + std::to_string(other.ClubCount())).c_str(), 2);
    }
    for (const auto& [id, club] : other.Clubs()) {
        league->AddTeam(id);
    }
    other.InsertClub(
        std::make_unique<CClub>(world.get(), MakeClubId(kOtherCountry, kNationalTeamLocal)));
    world->RebuildTextNumbering();
    // Loaded once, the world is in the state every later load finds it in.
    TempDir dir;
    SRoundTrip trip = SaveAndReload(*world, dir / "db");
    // The folders pointed into dir, which ends with this function, so the returned world keeps
    // none.
    trip.reloaded->folder.clear();
    trip.reloaded->badgeFolder.clear();
    trip.reloaded->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
    return std::move(trip.reloaded);
}

SRoundTrip SaveAndReload(CWorld& world, const std::filesystem::path& folder) {
    SRoundTrip trip;
    // std::exchange keeps the world's own folder, which is put back before either return.
    const std::filesystem::path saved = std::exchange(world.folder, folder);
    std::filesystem::create_directories(world.folder);
    CNullProgress progress;
    const bool written = Save(world, progress).Succeeded();
    world.folder = saved;
    // A failed save returns a trip whose reloaded is null and whose build is still kCannotCreate;
    // SaveReloadAndBuild checks for that null.
    if (!written) {
        return trip;
    }
    trip.reloaded = std::make_unique<CWorld>();
    trip.reloaded->scriptFolder = ScriptFolder();
    CRepairLog log;
    Load(*trip.reloaded, folder, &log);
    trip.repairs = log.lines;
    return trip;
}

SRoundTrip SaveReloadAndBuild(CWorld& world) {
    TempDir dir;
    SRoundTrip trip = SaveAndReload(world, dir / "db");
    if (trip.reloaded == nullptr) {
        return trip;
    }
    CNullProgress progress;
    CNamePool names;
    SMasterBuildSetup setup;
    // Both the names folder and the output file live inside the same temporary folder as the saved
    // database.
    setup.namesFolder = dir / "names";
    setup.outputFile = dir / "Master.dat";
    CMasterBuild build(*trip.reloaded, names, setup);
    trip.build = build.Run(progress);
    // The size is read from the build only after Run has finished.
    trip.masterSize = build.FileSize();
    return trip;
}

}  // namespace kadrex::test
