#pragma once
// The person-list views as the main window opens them: the player search (with the comparison
// it leads to), the quick transfers, the players without club, the duplicates, the national
// selections and the comparison of the hidden "Comparer joueurs" button.

#include "shell/views/editorviews.h"

namespace kadrex {

class CPeoplePrompts;

// Fills the openers of the person views. They ask through `prompts` (not owned, living as long
// as `views`), or through the Qt dialogs when it is null.
void AddPeopleViews(SEditorViews& views, CPeoplePrompts* prompts = nullptr);

}  // namespace kadrex
