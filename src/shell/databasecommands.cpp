#include "shell/databasecommands.h"

namespace kadrex {

SDatabaseEntryPoints AvailableDatabaseEntryPoints() {
    SDatabaseEntryPoints entries;
    // As each function of the header is defined, it is set here, for example
    // `entries.save = SaveDatabase;`, and the commands that need it come alive on their own.
    entries.buildMaster = BuildMasterData;
    return entries;
}

}  // namespace kadrex
