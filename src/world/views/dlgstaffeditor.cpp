/*
 * Shows one staff person's page in a dialog that has only a Close button, and keeps that page
 * current. It registers as a document listener when built and unregisters in its destructor. It
 * refreshes the page whenever a change set covers everything or this person.
 */
#include "world/views/dlgstaffeditor.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "base/personuitexts.h"
#include "shell/views/qtext.h"
#include "world/views/staffpage.h"

namespace kadrex {

DlgStaffEditor::DlgStaffEditor(CDocument& document, PersonId person, int language, QWidget* parent)
    : QDialog(parent),
      document_(document),
      person_(person),
      page_(new CStaffPage(document, language, this)) {
    setObjectName(QStringLiteral("DlgStaffEditor"));
    setWindowTitle(Utf8(ui::kStaffEditorTitle));
    page_->setObjectName(QStringLiteral("staffPage"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page_->ShowPerson(person);
    document_.AddListener(this);
}

DlgStaffEditor::~DlgStaffEditor() {
    // Unregistering here keeps the document from calling a dialog that has been destroyed.
    document_.RemoveListener(this);
}

void DlgStaffEditor::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    if (changes.everything || changes.persons.contains(person_)) {
        page_->Refresh();
    }
}

}  // namespace kadrex
