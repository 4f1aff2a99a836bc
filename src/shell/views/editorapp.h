#pragma once
// The editor's window side of start-up.

namespace kadrex {

class CAppContext;

// Creates the Qt application, opens the main window and runs until it closes.
int RunEditor(CAppContext& context, int argc, char** argv);

}  // namespace kadrex
