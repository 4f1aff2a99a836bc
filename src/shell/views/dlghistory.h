#pragma once
// The history view ("Historique"): the edits of the current database, oldest first, below a
// first row for the state before them. The current row is the state the database is in;
// choosing another row undoes or redoes up to it. It follows the main window's current
// database and every change of its history.

#include <QDialog>

class QListWidget;

namespace kadrex {

class CDocument;

class DlgHistory : public QDialog {
    Q_OBJECT

public:
    explicit DlgHistory(QWidget* parent = nullptr);

    // Shows the history of `document` (nothing when null); call again after each change.
    void Show(CDocument* document);
    QListWidget* List() const { return list_; }

private:
    void OnRowChanged(int row);

    CDocument* document_ = nullptr;
    QListWidget* list_;
    bool filling_ = false;
};

}  // namespace kadrex
