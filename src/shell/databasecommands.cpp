#include "shell/databasecommands.h"

namespace kadrex {

SDatabaseEntryPoints AvailableDatabaseEntryPoints() {
    SDatabaseEntryPoints entries;
    // None of the whole-database work exists yet. As each function of the header is defined,
    // it is set here, for example `entries.save = SaveDatabase;`, and the commands that need
    // it come alive on their own.
    return entries;
}

}  // namespace kadrex
