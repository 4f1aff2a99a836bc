#pragma once
// The season plan and international competition views, as the main window opens them.

#include "shell/views/editorviews.h"

namespace kadrex {

// Fills the openers of the continental settings, the calendar and the fixture list.
void AddCompetitionViews(SEditorViews& views);

}  // namespace kadrex
