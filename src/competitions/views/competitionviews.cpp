/*
 * Fills the editor's table of view openers for competitions and countries. The continental
 * settings, calendar and fixture list get lambdas that each run their view as a modal dialog,
 * while the country and general settings use the two named functions. The general settings pushes
 * one record replace onto the document, and only when the dialog was accepted and its rules differ
 * from the stored ones.
 */
#include "competitions/views/competitionviews.h"

#include "base/countryuitexts.h"
#include "competitions/views/dlgcalendar.h"
#include "competitions/views/dlgcontinentsettings.h"
#include "competitions/views/dlgcountrysettings.h"
#include "competitions/views/dlgfixturelist.h"
#include "competitions/views/dlgrules.h"
#include "editing/document.h"
#include "editing/recordreplace.h"
#include "world/world.h"

namespace kadrex {

void OpenCountrySettings(QWidget* parent, CAppContext& context, CDocument& document, int country) {
    // An index outside the country range opens no view at all.
    if (!IsCountryIndex(country)) {
        return;
    }
    DlgCountrySettings view(context, document, country, parent);
    view.exec();
}

void OpenGeneralSettings(QWidget* parent, CAppContext&, CDocument& document) {
    DlgRules view(document.World().rules, parent);
    // The comparison keeps an OK that changed nothing from adding an empty undo step.
    if (view.exec() == QDialog::Accepted && !(view.Rules() == document.World().rules)) {
        document.Push(ReplaceRecord<CRules>(ui::kEditRules, 0, view.Rules()));
    }
}

void AddCompetitionViews(SEditorViews& views) {
    views.continentSettings = [](QWidget* parent, CDocument& document) {
        DlgContinentSettings view(document, parent);
        view.exec();
    };
    views.calendar = [](QWidget* parent, CDocument& document, int country) {
        DlgCalendar view(document, country, parent);
        view.exec();
    };
    views.fixtureList = [](QWidget* parent, CDocument& document, CompetitionId league) {
        DlgFixtureList view(document, league, parent);
        view.exec();
    };
    views.countrySettings = OpenCountrySettings;
    views.generalSettings = OpenGeneralSettings;
}

}  // namespace kadrex
