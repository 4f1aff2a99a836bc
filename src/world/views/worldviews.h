#pragma once
// The club, squad and person views, handed to the main window as openers.

#include "shell/views/editorviews.h"

class QTabWidget;

namespace kadrex {

class CAppContext;
class CDocument;

// Fills the openers of the club editor (with its "Logo" and "Tenue" pages and the club's
// managers), the squad view and the person editors. The pages take the badge places, the
// support tables (the formations of the favourites pages) and the 3D preview from `context`,
// which must outlive the openers.
void AddWorldViews(SEditorViews& views, CAppContext& context);

// The player editor's appearance page ("Apparence"): inserts it at `index` of `pages` for
// person `person` of `document`.
void InsertAppearancePage(QTabWidget& pages, int index, CAppContext& context, CDocument& document,
                          PersonId person);

}  // namespace kadrex
