#pragma once
// The player editor's history page: national-team flags, first and previous club, joined year,
// caps and goals, and the history list whose selected entry is edited below it.

#include <functional>

#include "world/views/personpage.h"

class QCheckBox;
class QSpinBox;
class QTreeWidget;

namespace kadrex {

class CClubRefField;
class CDateFields;
struct CHistoryEntry;

class CPlayerHistoryPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerHistoryPage(CDocument& document, int language, QWidget* parent = nullptr);

    QTreeWidget* HistoryList() const { return history_; }

protected:
    void Load(const CPlayer& person) override;

private:
    // The selected entry changed by `edit`, as one history edit.
    void EditEntry(const std::function<void(CHistoryEntry&)>& edit);
    void ShowEntry();

    QCheckBox* inNationalTeam_;
    QCheckBox* leftNationalTeam_;
    CClubRefField* firstClub_;
    CClubRefField* previousClub_;
    QSpinBox* joinedYear_;
    QSpinBox* caps_;
    QSpinBox* goals_;
    QTreeWidget* history_;
    CClubRefField* entryClub_;
    CDateFields* entryJoined_;
    CDateFields* entryLeft_;
    QSpinBox* entryMatches_;
    QSpinBox* entryGoals_;
    QCheckBox* entryLoan_;
    QWidget* entryEditor_;
};

}  // namespace kadrex
