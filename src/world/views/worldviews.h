#pragma once
// The club, squad and person views, handed to the main window as openers.

#include "shell/views/editorviews.h"

namespace kadrex {

void AddWorldViews(SEditorViews& views);

}  // namespace kadrex
