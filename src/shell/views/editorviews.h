#pragma once
// The editor views of the other subsystems that the main window opens. They live beside the
// main window's folder, which does not name them; the program hands the window these openers
// (RunEditor), and a window without one leaves its command disabled. Each opener runs its view
// modally on the given document.

#include <functional>
#include <vector>

#include "competitions/competitionid.h"
#include "world/ids.h"

class QWidget;

namespace kadrex {

class CAppContext;
class CDocument;
class CUserInterface;

// What the main window shows when it opens one of the person views.
struct SMainMenuSelection {
    int country = 0;   // the selected country, 0 when none
    ClubRef club = 0;  // the selected club, 0 when none
    // Shows a club in the window's lists ("Afficher club").
    std::function<void(ClubRef club)> showClub;
    // Opens the player editor on a person over `parent`; empty when the program has none.
    std::function<void(QWidget* parent, PersonId person)> openPerson;
    CUserInterface* ui = nullptr;  // the messages of the view
};

struct SEditorViews {
    // "Paramètres club": the club editor of a club; "Effectif": its squad view.
    std::function<void(QWidget* parent, CDocument& document, ClubRef club)> clubSettings;
    std::function<void(QWidget* parent, CDocument& document, ClubRef club)> squad;
    // The editor of a person of the registry: a player's editor beside the players of `shown`
    // (the list he was picked from), a manager's or president's pages, a staff member's page.
    std::function<void(QWidget* parent, CDocument& document, PersonId person,
                       const std::vector<PersonId>& shown)>
        person;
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
    // The person views of the "Assistants" and the hidden "Comparer joueurs" button.
    using PersonView =
        std::function<void(QWidget* parent, CDocument& document, const SMainMenuSelection&)>;
    PersonView quickTransfers;    // "Transferts rapides"
    PersonView searchPlayer;      // "Rechercher joueur"
    PersonView duplicatePlayers;  // "Joueurs en double ?"
    PersonView nationalTeams;     // "Sélections nationales"
    PersonView freeAgents;        // "Agents libres"
    PersonView comparePlayers;    // "Comparer joueurs"
    // "Synchroniser": copies between the open databases (or within one).
    std::function<void(QWidget* parent, CAppContext& context)> synchronise;
};

}  // namespace kadrex
