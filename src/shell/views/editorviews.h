#pragma once
// The editing views of the subsystems as the main window opens them. Their folders stand
// beside shell/views, so the program's entry point hands them to the window; a view that is
// not given leaves its command disabled.

#include <functional>

class QWidget;

namespace kadrex {

class CAppContext;
class CDocument;

struct SEditorViews {
    // "Paramètres pays": the settings of country `country` of the document's database.
    std::function<void(QWidget* parent, CAppContext& context, CDocument& document, int country)>
        countrySettings;
    // "Paramètres généraux": the general settings of the document's database.
    std::function<void(QWidget* parent, CAppContext& context, CDocument& document)> generalSettings;
};

}  // namespace kadrex
