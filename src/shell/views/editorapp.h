#pragma once
// The editor's window side of start-up.

#include <string_view>

#include "shell/views/editorviews.h"

namespace kadrex {

class CAppContext;

// Creates the Qt application, opens the main window with the views of the other subsystems
// and runs until it closes.
int RunEditor(CAppContext& context, int argc, char** argv, const SEditorViews& views = {});

// Shows one message box (text in UTF-8) before the editor's window exists.
void ShowStartupMessage(std::string_view text, int argc, char** argv);

}  // namespace kadrex
