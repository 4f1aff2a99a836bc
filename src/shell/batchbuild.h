#pragma once
// The master data build without any window, for build scripts ("kadrex -master ...").

#include <iosfwd>

#include "shell/appcontext.h"

namespace kadrex {

// Prints the language and path lines, makes the batch path current when one was given,
// builds, and prints "Ready". Returns the process exit code.
int RunBatchBuild(CAppContext& context, std::ostream& out);

}  // namespace kadrex
