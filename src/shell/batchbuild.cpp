#include "shell/batchbuild.h"

#include <ostream>
#include <system_error>

namespace kadrex {

namespace fs = std::filesystem;

int RunBatchBuild(CAppContext& context, std::ostream& out) {
    const CSettings& settings = context.settings;
    out << "Build Master.dat : Language " << settings.databaseLanguage << '\n';
    out << "Path is " << settings.batchPath << '\n';
    if (!settings.batchPath.empty()) {
        std::error_code ec;
        fs::current_path(settings.batchPath, ec);
    }
    context.databases.SetProgramFolder(fs::current_path());
    context.databases.CreateDatabase();
    // The database load and the master data build follow; until they exist no country can
    // be complete, and the build says so.
    out << "No completed countries\n";
    out << "Ready\n";
    out.flush();
    return 0;
}

}  // namespace kadrex
