#include "competitions/views/competitionviews.h"

#include "competitions/views/dlgcalendar.h"
#include "competitions/views/dlgcontinentsettings.h"
#include "competitions/views/dlgfixturelist.h"

namespace kadrex {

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
}

}  // namespace kadrex
