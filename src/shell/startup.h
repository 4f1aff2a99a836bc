#pragma once
// Starting the program: single instance, installation folder, switches, then the
// batch master build or the editor.

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "platform/paths.h"
#include "shell/appcontext.h"

namespace kadrex {

// What the editor's window side provides; both empty in a build without the editor.
struct EditorHooks {
    // Opens the main window on the prepared context and runs until it closes; the exit code.
    std::function<int(CAppContext&)> run;
    // Shows a message box before any window exists (the start-up refusals).
    std::function<void(std::string_view)> fatalMessage;
};

struct StartupEnvironment {
    platform::EnvLookup env = platform::SystemEnv;
    std::ostream* out = nullptr;  // standard output (std::cout when null)
    std::ostream* err = nullptr;  // standard error (std::cerr when null)
};

// Exit code of a batch build that did not run because another editor holds the
// single-instance lock (0 and 1 are the batch build's own, see batchbuild.h).
inline constexpr int kExitEditorRunning = 4;

// The whole start-up; returns the process exit code. Changes the current folder to the
// installation folder (and, in batch mode, to the folder behind "path"). While another editor
// runs, an interactive start ends silently with 0; a batch start (or any start without the
// editor) says so on standard error and ends with kExitEditorRunning, so a build script does
// not take an old master data file for a new one.
int Startup(std::span<const std::string> arguments, const EditorHooks& editor,
            const StartupEnvironment& environment = {});

}  // namespace kadrex
