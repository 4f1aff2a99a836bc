#pragma once
// The club, squad and person views, handed to the main window as openers.

#include "shell/views/editorviews.h"

namespace kadrex {

class CBaseTextFile;

// `formations` (the support table "formation.txt", may be null) names the formations of the
// favourites pages; it must outlive the views.
void AddWorldViews(SEditorViews& views, const CBaseTextFile* formations = nullptr);

}  // namespace kadrex
