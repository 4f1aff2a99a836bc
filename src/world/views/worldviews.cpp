/*
 * Fills the editor's openers for club settings and for the squad. The club-settings opener runs a
 * modal club editor whose squad and shirt-number actions each open a further modal dialog over it.
 * The squad opener runs the squad dialog alone, with its prompts object living only for that call.
 */
#include "world/views/worldviews.h"

#include "editing/document.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgshirtnumbers.h"
#include "world/views/dlgsquad.h"
#include "world/world.h"

namespace kadrex {

namespace {

void RunSquad(QWidget* parent, CDocument& document, ClubRef club) {
    CQtSquadPrompts prompts;
    DlgSquad view(document, club, document.World().language, prompts, parent);
    view.exec();
}

}  // namespace

void AddWorldViews(SEditorViews& views) {
    views.clubSettings = [](QWidget* parent, CDocument& document, ClubRef club) {
        DlgClubEditor editor(document, club, document.World().language, parent);
        editor.SetSquadOpener([&editor, &document, club] { RunSquad(&editor, document, club); });
        editor.SetNumbersOpener([&editor, &document, club] {
            DlgShirtNumbers view(document, club, &editor);
            view.exec();
        });
        editor.exec();
    };
    views.squad = RunSquad;
}

}  // namespace kadrex
