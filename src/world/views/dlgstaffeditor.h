#pragma once
// The editor of one staff person of a club, its staff page, opened from the club's staff list
// ("&Modifier") and from the squad view. It follows changes made elsewhere.

#include <QDialog>

#include "editing/document.h"
#include "world/ids.h"

namespace kadrex {

class CStaffPage;

class DlgStaffEditor : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    DlgStaffEditor(CDocument& document, PersonId person, int language, QWidget* parent = nullptr);
    ~DlgStaffEditor() override;

    CStaffPage* Page() const { return page_; }

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    PersonId person_;
    CStaffPage* page_;
};

}  // namespace kadrex
