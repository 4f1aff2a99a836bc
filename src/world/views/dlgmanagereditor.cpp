/*
 * Shows one person's manager page and favourites page as tabs and keeps both current while the
 * dialog is open. Both pages are given the same person at construction; the dialog then registers
 * with the document as a listener and refreshes both pages when a change touches that person or
 * everything. The destructor unregisters, so the document never calls back into a destroyed
 * dialog.
 */
#include "world/views/dlgmanagereditor.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/personuitexts.h"
#include "shell/views/qtext.h"
#include "world/views/favouritespage.h"
#include "world/views/managerpage.h"

namespace kadrex {

DlgManagerEditor::DlgManagerEditor(CDocument& document, PersonId person, int language,
                                   QWidget* parent)
    : QDialog(parent),
      document_(document),
      person_(person),
      pages_(new QTabWidget(this)),
      manager_(new CManagerPage(document, language, this)),
      favourites_(new CFavouritesPage(document, language, this)) {
    setObjectName(QStringLiteral("DlgManagerEditor"));
    setWindowTitle(Utf8(ui::kManagerEditorTitle));
    manager_->setObjectName(QStringLiteral("managerPage"));
    favourites_->setObjectName(QStringLiteral("favouritesPage"));
    pages_->addTab(manager_, Utf8(ui::kPageManager));
    pages_->addTab(favourites_, Utf8(ui::kPageFavourites));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    // The Close button emits rejected, so closing the editor is a reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    manager_->ShowPerson(person);
    favourites_->ShowPerson(person);
    // Registered only after both pages show the person, so a refresh never meets an empty page.
    document_.AddListener(this);
}

DlgManagerEditor::~DlgManagerEditor() {
    document_.RemoveListener(this);
}

void DlgManagerEditor::SetFormations(const CBaseTextFile* formations) {
    favourites_->SetFormations(formations);
}

void DlgManagerEditor::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // Changes to other persons are ignored; both pages are refreshed together so they never
    // disagree.
    if (changes.everything || changes.persons.contains(person_)) {
        manager_->Refresh();
        favourites_->Refresh();
    }
}

}  // namespace kadrex
