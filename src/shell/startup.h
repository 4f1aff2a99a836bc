#pragma once
// Starting the program: single instance, installation folder, switches, then the
// batch master build or the editor.

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "shell/appcontext.h"

namespace kadrex {

// Runs the editor's window on a prepared context; returns the exit code. Empty in a build
// without the editor.
using InteractiveRunner = std::function<int(CAppContext&)>;

// The whole start-up; returns the process exit code.
int Startup(std::span<const std::string> arguments, const InteractiveRunner& interactive);

}  // namespace kadrex
