#pragma once
// The club, squad and person views, handed to the main window as openers.

#include "shell/views/editorviews.h"
#include "world/ids.h"

class QTabWidget;

namespace kadrex {

class CAppContext;
class CDocument;

// Fills the openers of the club editor (with its "Logo" and "Tenue" pages) and of the squad
// view. The pages take the badge places, the support tables and the 3D preview from `context`,
// which must outlive the openers.
void AddWorldViews(SEditorViews& views, CAppContext& context);

// The player editor's appearance page ("Apparence"): inserts it at `index` of `pages` for
// person `person` of `document`. The player editor calls this for a player (kind 0).
void InsertAppearancePage(QTabWidget& pages, int index, CAppContext& context, CDocument& document,
                          PersonId person);

}  // namespace kadrex
