/*
 * Runs the master data build without a window. The batch path, when given, becomes the current
 * folder, and the program folder, support tables, badge archive and database folder are all taken
 * from it. A fresh database is loaded, thinned when kKillData is set, and built by
 * CLongtimeWriteDB. CBatchScope swaps the context's user interface and console for the batch ones
 * during the build and restores them on return. The ready line ends the output on both the failure
 * and the success path.
 */
#include "shell/batchbuild.h"

#include <ostream>
#include <system_error>
#include <vector>

#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/leaguesystem.h"
#include "databaseio/database.h"
#include "platform/paths.h"
#include "shell/databaseoperations.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// Puts the batch's user interface and standard output in place for the life of the object.
class CBatchScope {
public:
    // The previous interface and console are saved first so the destructor can restore them; until
    // then the context refers to `ui` and `out`, which must outlive the scope.
    CBatchScope(CAppContext& context, CUserInterface& ui, std::ostream& out)
        : context_(context), previousUi_(context.Ui()), previousConsole_(context.console) {
        context_.SetUi(ui);
        context_.console = &out;
    }
    ~CBatchScope() {
        context_.SetUi(previousUi_);
        context_.console = previousConsole_;
    }
    CBatchScope(const CBatchScope&) = delete;
    CBatchScope& operator=(const CBatchScope&) = delete;

private:
    CAppContext& context_;
    CUserInterface& previousUi_;
    std::ostream* previousConsole_;
};

}  // namespace

// Only TrimClubs' kTooManyUsed outcome is told (through `ui`) and gives false; every other outcome
// gives true.
bool ThinCountryClubs(CWorld& world, int country, int limit, CUserInterface& ui) {
    if (TrimClubs(world, country, limit) == ETrimClubs::kTooManyUsed) {
        ui.Message(ui::kBatchTooManyTeams);
        return false;
    }
    return true;
}

int RunBatchBuild(CAppContext& context, std::ostream& out, std::ostream& err) {
    const CSettings& settings = context.settings;
    out << FormatText(ui::kBatchBuildLine, settings.databaseLanguage);
    out << FormatText(ui::kBatchPathLine, settings.batchPath) << std::flush;
    if (!settings.batchPath.empty()) {
        std::error_code ec;
        // The error_code overload makes a missing or inaccessible folder a reported exit code 1
        // instead of an exception.
        fs::current_path(settings.batchPath, ec);
        if (ec) {
            // Building anyway would write into whatever folder happens to be current.
            err << "Cannot enter " << settings.batchPath << ": " << ec.message() << '\n';
            out << ui::kBatchReady << std::flush;
            return 1;
        }
    }

    // Messages meant for a window go to `err`, while `out` keeps the build's lines through
    // context.console.
    CStreamUserInterface ui(err);
    CBatchScope scope(context, ui, out);
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    context.databases.SetProgramFolder(here);
    const fs::path databaseFolder = platform::FindCaseInsensitive(here / "database");
    context.supportTables.Load(databaseFolder);
    context.OpenBadgeArchive(here / "badges.big");

    bool built = true;
    if (CWorld* world = context.databases.CreateDatabase()) {
        Load(*world, databaseFolder);
        if ((settings.buildFlags & buildflag::kKillData) != 0) {
            // The result is not checked here: a refused thinning is told through context.Ui() and
            // the build goes on with the clubs as they are.
            ThinCountryClubs(*world, kThinnedCountry, kThinnedClubLimit, context.Ui());
        }
        CLongtimeWriteDB build(context, *world, settings.databaseLanguage, true,
                               settings.buildFlags);
        build.ExecuteSilently();
        built = build.Succeeded();
        // The build's database is removed again, so the context is left without it.
        context.databases.RemoveDatabase(world);
    }
    context.supportTables.Free();
    context.CloseBadgeArchive();

    out << ui::kBatchReady << std::flush;
    // 0 when the build succeeded, 1 when it failed.
    return built ? 0 : 1;
}

}  // namespace kadrex
