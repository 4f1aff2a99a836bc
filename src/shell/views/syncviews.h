#pragma once
// The synchronisation view, as the main window opens it.

#include "shell/views/editorviews.h"

namespace kadrex {

// Fills the opener of "Synchroniser".
void AddSynchronisationView(SEditorViews& views);

}  // namespace kadrex
