#pragma once
// The editor views of the other subsystems that the main window opens. They live beside the
// main window's folder, which does not name them; the program hands the window these openers
// (RunEditor), and a window without one leaves its command disabled. Each opener runs its view
// modally on the given document.

#include <functional>

#include "competitions/competitionid.h"
#include "world/ids.h"

class QWidget;

namespace kadrex {

class CAppContext;
class CDocument;

struct SEditorViews {
    // "Paramètres club": the club editor of a club; "Effectif": its squad view.
    std::function<void(QWidget* parent, CDocument& document, ClubRef club)> clubSettings;
    std::function<void(QWidget* parent, CDocument& document, ClubRef club)> squad;
    // "Paramètres continent": the continental settings of the database.
    std::function<void(QWidget* parent, CDocument& document)> continentSettings;
    // "Principales rencontres": the calendar of country 1..206.
    std::function<void(QWidget* parent, CDocument& document, int country)> calendar;
    // "Calendrier des rencontres": the fixture list of a league.
    std::function<void(QWidget* parent, CDocument& document, CompetitionId league)> fixtureList;
    // "Paramètres pays": the settings of country `country` of the document's database.
    std::function<void(QWidget* parent, CAppContext& context, CDocument& document, int country)>
        countrySettings;
    // "Paramètres généraux": the general settings of the document's database.
    std::function<void(QWidget* parent, CAppContext& context, CDocument& document)> generalSettings;
    // "Synchroniser": copies between the open databases (or within one).
    std::function<void(QWidget* parent, CAppContext& context)> synchronise;
};

}  // namespace kadrex
