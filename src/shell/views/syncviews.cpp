/*
 * Sets the synchronise opener to show DlgDatabaseCopy modally over the parent until it closes.
 */
#include "shell/views/syncviews.h"

#include "shell/views/dlgdatabasecopy.h"

namespace kadrex {

void AddSynchronisationView(SEditorViews& views) {
    views.synchronise = [](QWidget* parent, CAppContext& context) {
        DlgDatabaseCopy view(context, parent);
        view.exec();
    };
}

}  // namespace kadrex
