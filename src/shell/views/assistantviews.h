#pragma once
// The views the main window opens from its "Assistants" (quick transfers, player search,
// duplicates, national selections, players without club) and its hidden "Comparer joueurs"
// button. They live in view folders of their own, which the main window does not include: the
// program hands them over through this interface, and a window given none leaves those
// commands disabled.

#include <functional>

#include "world/ids.h"

class QWidget;

namespace kadrex {

// What the main window shows when a view is opened.
struct SMainMenuSelection {
    int country = 0;   // the selected country, 0 when none
    ClubRef club = 0;  // the selected club, 0 when none
    // Shows a club in the main window's lists ("Afficher club").
    std::function<void(ClubRef club)> showClub;
};

class CAssistantViews {
public:
    virtual ~CAssistantViews() = default;
    // Each opens its view modally over `parent`, on the current database.
    virtual void QuickTransfers(QWidget* parent, const SMainMenuSelection& selection) = 0;
    virtual void SearchPlayer(QWidget* parent, const SMainMenuSelection& selection) = 0;
    virtual void DuplicatePlayers(QWidget* parent, const SMainMenuSelection& selection) = 0;
    virtual void NationalTeams(QWidget* parent, const SMainMenuSelection& selection) = 0;
    virtual void FreeAgents(QWidget* parent, const SMainMenuSelection& selection) = 0;
    virtual void ComparePlayers(QWidget* parent, const SMainMenuSelection& selection) = 0;
};

}  // namespace kadrex
