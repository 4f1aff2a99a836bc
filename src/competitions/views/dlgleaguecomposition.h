#pragma once
// The league composition view ("Composition du championnat"): the country's leagues, the
// teams of the chosen one with their marks, and the country's clubs (reserve teams hidden on
// request). Choosing a club adds it to the chosen league; the buttons empty one league or all;
// the context menu of a club marks it. Each change is an edit of the document, after which
// every list is rebuilt.

#include <QDialog>

#include "competitions/competitionid.h"
#include "world/ids.h"

class QCheckBox;
class QListWidget;
class QMenu;
class QTreeWidget;

namespace kadrex {

class CDocument;
enum class EClubMark;

class DlgLeagueComposition : public QDialog {
    Q_OBJECT

public:
    DlgLeagueComposition(CDocument& document, int country, int language, QWidget* parent = nullptr);

    QListWidget* Divisions() const { return divisions_; }
    QTreeWidget* Division() const { return division_; }
    QListWidget* Clubs() const { return clubs_; }
    QCheckBox* HideReserves() const { return hideReserves_; }

    CompetitionId CurrentLeague() const { return current_; }
    void AddClub(ClubRef team);
    void EmptyDivision();
    void EmptyAllDivisions();
    void Mark(ClubRef team, EClubMark mark);

private:
    void Rebuild();
    void OnClubMenu(const QPoint& at);

    CDocument& document_;
    int country_;
    int language_;
    CompetitionId current_;
    QListWidget* divisions_ = nullptr;
    QTreeWidget* division_ = nullptr;
    QListWidget* clubs_ = nullptr;
    QCheckBox* hideReserves_ = nullptr;
    bool filling_ = false;
};

}  // namespace kadrex
