// The master data build as the editor's command and the batch build run it: the inputs come
// from the application context (the program folder's names files and "database" folder, the
// badge places, the name pool and the batch's standard output), and so do the question and
// the messages: the build itself only says how it ended.
#include <ostream>
#include <string>

#include "admin/buildreports.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "base/userinterface.h"
#include "databaseio/masterbuild.h"
#include "platform/paths.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"

namespace kadrex {

namespace {

// String numbers of the build's question and messages.
constexpr int kErrorHeading = 622;
constexpr int kNoCompleteCountry = 618;
constexpr int kCompleteCountries = 623;
constexpr int kCannotWrite = 798;
constexpr int kSaved = 619;

}  // namespace

bool BuildMasterData(CAppContext& context, CWorld& world, int language, bool batch,
                     uint32_t buildFlags, CProgress& progress) {
    const std::filesystem::path databaseFolder =
        platform::FindCaseInsensitive(context.databases.ProgramFolder() / "database");
    SMasterBuildSetup setup;
    setup.language = language;
    setup.flags = buildFlags;
    setup.namesFolder = databaseFolder;
    setup.outputFile = MasterDataFilePath(databaseFolder, batch, buildFlags, language);
    setup.badges = context.BadgePlaces();
    // The command-line build asks nothing; the window asks before the long passes.
    if (!batch) {
        setup.confirm = [&context, &world, language](const std::vector<int>& complete) {
            return context.Ui().AskYesNo(std::string(Str(kCompleteCountries)) + "\n" +
                                         CountryNameList(world, complete, language));
        };
    }
    CBuildReports reports({}, language, buildFlags);  // appended in the current folder
    setup.reports = &reports;
    CMasterBuild build(world, context.namePool, std::move(setup));

    switch (build.Run(progress)) {
        case EMasterBuildResult::kWritten:
            if (!batch) {
                context.Ui().Message(Str(kSaved));
            }
            return true;
        case EMasterBuildResult::kNoCompleteCountry:
            if (!batch) {
                context.Ui().Message(std::string(Str(kErrorHeading)) + "\n" +
                                     std::string(Str(kNoCompleteCountry)));
            } else if (context.console != nullptr) {
                *context.console << ui::kBatchNoCompleteCountries << std::flush;
            }
            return true;
        case EMasterBuildResult::kDeclined:
            return true;
        case EMasterBuildResult::kCannotCreate:
        case EMasterBuildResult::kWriteFailed:
            context.Ui().Message(Str(kCannotWrite));
            return false;
    }
    return false;
}

}  // namespace kadrex
