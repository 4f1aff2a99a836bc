#include "competitions/views/competitionviews.h"

#include "base/countryuitexts.h"
#include "competitions/views/dlgcountrysettings.h"
#include "competitions/views/dlgrules.h"
#include "editing/document.h"
#include "editing/recordreplace.h"
#include "world/world.h"

namespace kadrex {

void OpenCountrySettings(QWidget* parent, CAppContext& context, CDocument& document, int country) {
    if (!IsCountryIndex(country)) {
        return;
    }
    DlgCountrySettings view(context, document, country, parent);
    view.exec();
}

void OpenGeneralSettings(QWidget* parent, CAppContext&, CDocument& document) {
    DlgRules view(document.World().rules, parent);
    if (view.exec() == QDialog::Accepted && !(view.Rules() == document.World().rules)) {
        document.Push(ReplaceRecord<CRules>(ui::kEditRules, 0, view.Rules()));
    }
}

void AddCompetitionViews(SEditorViews& views) {
    views.countrySettings = OpenCountrySettings;
    views.generalSettings = OpenGeneralSettings;
}

}  // namespace kadrex
