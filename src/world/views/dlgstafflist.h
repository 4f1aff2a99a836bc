#pragma once
// The staff list of a club ("Kadrex 06 - Personnel"): its staff persons of kinds 4..18 with
// their qualification and job; "&Nouveau" creates a staff member of a chosen kind in the
// squad, "&Effacer" deletes the selected entry and "&Modifier" (or a double-click) opens its
// staff page. Every command is an undoable edit; the list follows changes made elsewhere.

#include <QDialog>
#include <vector>

#include "editing/document.h"
#include "world/ids.h"

class QMenu;
class QPushButton;
class QTreeWidget;

namespace kadrex {

class DlgStaffList : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    DlgStaffList(CDocument& document, ClubRef club, int language, QWidget* parent = nullptr);
    ~DlgStaffList() override;

    PersonId Selected() const;
    void Select(PersonId person);
    // "&Nouveau" with a kind 4..18: the new person is selected.
    void NewStaff(uint8_t kind);
    // "&Effacer".
    void DeleteSelected();

    QTreeWidget* StaffList() const { return list_; }
    QMenu* NewMenu() const { return newMenu_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* ModifyButton() const { return modify_; }

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void FillList();
    void EditSelected();

    CDocument& document_;
    ClubRef club_;
    int language_;
    std::vector<PersonId> listed_;
    QTreeWidget* list_;
    QMenu* newMenu_;
    QPushButton* new_;
    QPushButton* delete_;
    QPushButton* modify_;
};

}  // namespace kadrex
