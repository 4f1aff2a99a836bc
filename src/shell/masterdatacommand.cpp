// The master data build as the editor's command and the batch build run it: the inputs come
// from the application context (the program folder's names files and "database" folder, the
// badge places, the name pool and the batch's standard output).
#include "admin/buildreports.h"
#include "databaseio/masterbuild.h"
#include "platform/paths.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"

namespace kadrex {

bool BuildMasterData(CAppContext& context, CWorld& world, int language, bool batch,
                     uint32_t buildFlags, CProgress& progress) {
    const std::filesystem::path databaseFolder =
        platform::FindCaseInsensitive(context.databases.ProgramFolder() / "database");
    SMasterBuildSetup setup;
    setup.language = language;
    setup.flags = buildFlags;
    setup.batch = batch;
    setup.namesFolder = databaseFolder;
    setup.outputFile = MasterDataFilePath(databaseFolder, batch, buildFlags, language);
    setup.badges = context.BadgePlaces();
    setup.console = context.console;
    CBuildReports reports({}, language, buildFlags);  // appended in the current folder
    setup.reports = &reports;
    CMasterBuild build(world, context.namePool, std::move(setup));
    const EMasterBuildResult result = build.Run(progress, context.Ui());
    return result != EMasterBuildResult::kCannotCreate &&
           result != EMasterBuildResult::kWriteFailed;
}

}  // namespace kadrex
