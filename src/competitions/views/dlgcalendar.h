#pragma once
// The calendar "Principales rencontres" of one country: its competitions' matchdays on the
// 360 days of a season, the international days beside them, the two seasons, the three edit
// modes, a comparison country and the season check "Contrôler". A click on a day toggles a
// matchday as one undoable edit of the document; what the calendar shows and what a click
// changes come from CSeasonCalendar.

#include <QDialog>
#include <memory>

#include "competitions/seasoncalendar.h"
#include "editing/document.h"

class QAbstractTableModel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QModelIndex;
class QScrollBar;
class QTableView;

namespace kadrex {

class CCalendarTableModel;

class DlgCalendar : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // The calendar of country 1..206 of `document`, in the database's language.
    DlgCalendar(CDocument& document, int country, QWidget* parent = nullptr);
    ~DlgCalendar() override;

    const CSeasonCalendar& Calendar() const { return *calendar_; }
    QTableView* Grid() const { return grid_; }
    // A click on a cell of the grid, as the mouse gives it.
    void ClickCell(int row, int column);
    // Season scroller position 0 (2006/2007) or 1 (2005/2006).
    void SetSeasonPosition(int position);
    void SetEditMode(ECalendarEditMode mode);
    // The country of the comparison column (0 for none).
    void SetComparisonCountry(int country);
    // Shows the first day of month 0 (July) .. 11 (June) at the top of the grid.
    void ShowMonth(int month);
    // "Contrôler": the season check's result list below its heading.
    void CheckSeason();
    QListWidget* CheckResult() const { return checkResult_; }

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void Redraw();

    CDocument& document_;
    std::unique_ptr<CSeasonCalendar> calendar_;
    CCalendarTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* seasonLabel_ = nullptr;
    QScrollBar* seasonScroller_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QComboBox* comparison_ = nullptr;
    QLabel* checkHeading_ = nullptr;
    QListWidget* checkResult_ = nullptr;
};

}  // namespace kadrex
