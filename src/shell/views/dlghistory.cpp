/*
 * Lists a document's edit history with a leading row for the state before any edit, and moves the
 * document to the row the user picks. Show rebuilds the list and must run again after each history
 * change; filling_ keeps the rebuild from being taken as a user choice.
 */
#include "shell/views/dlghistory.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "editing/document.h"
#include "shell/views/qtext.h"

namespace kadrex {

DlgHistory::DlgHistory(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgHistory"));
    setWindowTitle(Utf8(ui::kHistoryTitle));
    list_->setObjectName(QStringLiteral("historyList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 420);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &DlgHistory::OnRowChanged);
}

// Row 0 is the start state and row i+1 is edit i, so history position p maps directly to row p.
// For example, position 0 selects the start row and position Count() selects the last edit.
// filling_ stays set through clear and setCurrentRow, so OnRowChanged ignores them.
void DlgHistory::Show(CDocument* document) {
    document_ = document;
    filling_ = true;
    list_->clear();
    if (document != nullptr) {
        list_->addItem(Utf8(ui::kHistoryStart));
        const CCommandHistory& history = document->History();
        for (size_t i = 0; i < history.Count(); ++i) {
            list_->addItem(Utf8(history.At(i).Text()));
        }
        list_->setCurrentRow(static_cast<int>(history.Position()));
    }
    filling_ = false;
}

void DlgHistory::OnRowChanged(int row) {
    // Ignores rows set while rebuilding, the row -1 that clear reports, and the case where no
    // document is shown. Because row numbers equal history positions, the row passes straight to
    // MoveTo.
    if (filling_ || document_ == nullptr || row < 0) {
        return;
    }
    // The document tells the main window, which shows this view again.
    document_->MoveTo(static_cast<size_t>(row));
}

}  // namespace kadrex
