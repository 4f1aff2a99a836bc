#pragma once
// Opens the person-list views on the current database: the player search, the comparison, the
// quick transfers, the players without club, the duplicates and the national selection. The
// main window's buttons and menu commands call these; each view is modal and changes records
// only through the document's commands.

#include <memory>

#include "shell/views/assistantviews.h"
#include "world/ids.h"
#include "world/views/peopleprompts.h"

class QWidget;

namespace kadrex {

class CAppContext;

class CPeopleViews : public CAssistantViews {
public:
    explicit CPeopleViews(CAppContext& context);
    ~CPeopleViews() override;

    // The main window's assistants.
    void QuickTransfers(QWidget* parent, const SMainMenuSelection& selection) override;
    void SearchPlayer(QWidget* parent, const SMainMenuSelection& selection) override;
    void DuplicatePlayers(QWidget* parent, const SMainMenuSelection& selection) override;
    void NationalTeams(QWidget* parent, const SMainMenuSelection& selection) override;
    void FreeAgents(QWidget* parent, const SMainMenuSelection& selection) override;
    void ComparePlayers(QWidget* parent, const SMainMenuSelection& selection) override;

    // The prompts the views use: the Qt ones unless a test gives its own (not owned).
    void SetPrompts(CPeoplePrompts* prompts) { prompts_ = prompts; }
    CPeoplePrompts& Prompts() { return prompts_ != nullptr ? *prompts_ : *qtPrompts_; }

    // Each does nothing without a current database.
    void OpenSearch(QWidget* parent, ClubRef fromClub, const ShowClubLink& showClub);
    void OpenComparison(QWidget* parent);
    void OpenQuickTransfers(QWidget* parent, int country);
    void OpenClubless(QWidget* parent, int country);
    // `country` and `club` are the ones the "%s uniquement" options name.
    void OpenDuplicates(QWidget* parent, int country, ClubRef club);
    void OpenNationalSelection(QWidget* parent, int country);

private:
    CAppContext& context_;
    std::unique_ptr<CQtPeoplePrompts> qtPrompts_;
    CPeoplePrompts* prompts_ = nullptr;
};

}  // namespace kadrex
