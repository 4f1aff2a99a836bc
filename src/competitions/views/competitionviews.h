#pragma once
// The competition and country views the main window opens: the season plan and international
// competition views, "Paramètres pays" and, in language mode, "Paramètres généraux".

#include "shell/views/editorviews.h"

namespace kadrex {

// Runs the country settings of `country` as a modal view.
void OpenCountrySettings(QWidget* parent, CAppContext& context, CDocument& document, int country);
// Runs the rules view on the document's rules record; OK stores the edited record as one edit.
void OpenGeneralSettings(QWidget* parent, CAppContext& context, CDocument& document);

// Fills the openers of the continental settings, the calendar, the fixture list, the country
// settings and the general settings.
void AddCompetitionViews(SEditorViews& views);

}  // namespace kadrex
