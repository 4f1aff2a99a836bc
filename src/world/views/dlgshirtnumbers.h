#pragma once
// The shirt-number view ("Numéros des maillots") of one club: the numbers 1..33, 34..66 and
// 67..99 in three lists with the player holding each ("N°", "Nom", "Pos."). Dragging a player
// onto the row of a number gives him that number; the player who held it takes his old one.
// Each drop is one undoable edit.

#include <QDialog>
#include <QTreeWidget>
#include <array>

#include "editing/document.h"
#include "world/ids.h"

namespace kadrex {

// One of the three lists: rows carry a number and, when it is held, the person; rows with a
// person can be dragged, every row takes a drop.
class CShirtNumberList : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "application/x-kadrex-person";
    using QTreeWidget::QTreeWidget;

signals:
    void PersonDropped(PersonId person, int number);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class DlgShirtNumbers : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    DlgShirtNumbers(CDocument& document, ClubRef club, QWidget* parent = nullptr);
    ~DlgShirtNumbers() override;

    CShirtNumberList* List(int index) const { return lists_[size_t(index)]; }
    // The row of `number` (1..99) in its list.
    QTreeWidgetItem* Row(int number) const;

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void Fill();

    CDocument& document_;
    ClubId club_;
    std::array<CShirtNumberList*, 3> lists_{};
};

}  // namespace kadrex
