#pragma once
// The fixture list "Calendrier des rencontres" of one league: the pairings of each matchday,
// the teams still free that day, and the commands that clear, generate and mirror the list.
// It works on a copy (CFixtureListEditor); OK hands the copy back as one undoable edit,
// "Annuler" drops it.

#include <QDialog>
#include <memory>

#include "competitions/competitionid.h"
#include "competitions/fixturelisteditor.h"

class QLabel;
class QListWidget;
class QScrollBar;
class QTableWidget;

namespace kadrex {

class CDocument;

class DlgFixtureList : public QDialog {
    Q_OBJECT

public:
    // The fixture list of league `league` of `document` (a view with nothing to edit when
    // the league does not exist).
    DlgFixtureList(CDocument& document, CompetitionId league, QWidget* parent = nullptr);
    ~DlgFixtureList() override;

    const CFixtureListEditor* Editor() const { return editor_.get(); }
    QTableWidget* Pairings() const { return pairings_; }
    QListWidget* FreeTeams() const { return freeTeams_; }
    QScrollBar* MatchdayScroller() const { return scroller_; }

    void accept() override;

private:
    void ShowMatchday();
    void OnPairingClicked(int row, int column);
    void OnFreeTeamChosen();
    // The name of team number `team` (1 = the league's first team); empty for 0.
    QString TeamName(int team) const;

    CDocument& document_;
    CompetitionId league_;
    std::unique_ptr<CFixtureListEditor> editor_;
    QLabel* matchday_ = nullptr;
    QScrollBar* scroller_ = nullptr;
    QTableWidget* pairings_ = nullptr;
    QListWidget* freeTeams_ = nullptr;
};

}  // namespace kadrex
