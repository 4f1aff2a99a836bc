/*
 * Lists a club's staff in a tree and edits that staff through document commands. New offers a menu
 * of staff kinds; Erase pushes a delete command; Modify or a double-click opens a DlgStaffEditor.
 * listed_ mirrors the tree rows, so a row index maps to a person id; FillList keeps the two in
 * step and restores the selection. The dialog starts listening after the first fill and stops in
 * its destructor, and RecordsChanged refills the list when a change touches what it shows.
 */
#include "world/views/dlgstafflist.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/personuitexts.h"
#include "editing/squadcommands.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/staff.h"
#include "world/views/dlgstaffeditor.h"
#include "world/world.h"

namespace kadrex {

DlgStaffList::DlgStaffList(CDocument& document, ClubRef club, int language, QWidget* parent)
    : QDialog(parent),
      document_(document),
      club_(WithoutSecondTeam(club)),
      language_(language),
      list_(new QTreeWidget(this)),
      newMenu_(new QMenu(this)),
      new_(new QPushButton(Utf8(ui::kBtnNew), this)),
      delete_(new QPushButton(Utf8(ui::kBtnErase), this)),
      modify_(new QPushButton(Utf8(ui::kBtnModify), this)) {
    setObjectName(QStringLiteral("DlgStaffList"));
    setWindowTitle(Utf8(ui::kStaffListTitle));
    list_->setObjectName(QStringLiteral("staffList"));
    new_->setObjectName(QStringLiteral("new"));
    delete_->setObjectName(QStringLiteral("delete"));
    modify_->setObjectName(QStringLiteral("modify"));
    newMenu_->setObjectName(QStringLiteral("newMenu"));

    QStringList columns;
    for (std::string_view column : ui::kStaffColumns) {
        columns << Utf8(column);
    }
    list_->setHeaderLabels(columns);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Adds one action per kind from kAssistantCoach to kLast, inclusive.
    for (uint8_t kind = staffkind::kAssistantCoach; kind <= staffkind::kLast; ++kind) {
        QAction* action = newMenu_->addAction(Utf8(ui::kNewStaffCommands[kind]));
        // Each lambda captures its own copy of kind, so every action creates the kind it is
        // labelled with.
        connect(action, &QAction::triggered, this, [this, kind] { NewStaff(kind); });
    }
    new_->setMenu(newMenu_);

    auto* group = new QGroupBox(Utf8(ui::kStaffGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new_);
    buttons->addWidget(delete_);
    buttons->addWidget(modify_);
    buttons->addStretch(1);
    groupLayout->addLayout(buttons);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(close);
    resize(520, 420);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(delete_, &QPushButton::clicked, this, &DlgStaffList::DeleteSelected);
    connect(modify_, &QPushButton::clicked, this, &DlgStaffList::EditSelected);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &DlgStaffList::EditSelected);
    // The list is filled before registering; after that, only RecordsChanged refills it.
    FillList();
    document_.AddListener(this);
}

DlgStaffList::~DlgStaffList() {
    document_.RemoveListener(this);
}

PersonId DlgStaffList::Selected() const {
    const int row = list_->currentIndex().row();
    // Row -1 (no current item) or a row past listed_ gives 0, which callers read as "nothing
    // selected".
    return row >= 0 && static_cast<size_t>(row) < listed_.size() ? listed_[static_cast<size_t>(row)]
                                                                 : 0;
}

void DlgStaffList::Select(PersonId person) {
    // A person who is not listed leaves the current selection as it is.
    const auto found = std::find(listed_.begin(), listed_.end(), person);
    if (found != listed_.end()) {
        list_->setCurrentItem(list_->topLevelItem(static_cast<int>(found - listed_.begin())));
    }
}

void DlgStaffList::NewStaff(uint8_t kind) {
    // Kinds outside the menu's range push nothing.
    if (kind < staffkind::kAssistantCoach || kind > staffkind::kLast) {
        return;
    }
    PersonId created = 0;
    // The command writes the new id into created. Select only moves when listed_ already holds
    // that id.
    if (document_.Push(NewClubStaffCommand(club_, kind, &created))) {
        Select(created);
    }
}

void DlgStaffList::DeleteSelected() {
    if (const PersonId person = Selected()) {
        // When the list is next refilled without this person, FillList selects the row at the same
        // index, clamped to the new end.
        document_.Push(DeleteSquadEntryCommand(club_, person));
    }
}

void DlgStaffList::EditSelected() {
    if (const PersonId person = Selected()) {
        // The editor is modal and lives on the stack; exec() returns when it is closed, and the
        // editor follows document changes on its own.
        DlgStaffEditor editor(document_, person, language_, this);
        editor.exec();
    }
}

void DlgStaffList::FillList() {
    // Both the id and the row are read before clearing, because clear() drops the current item.
    const PersonId selected = Selected();
    const int row = list_->currentIndex().row();
    const std::vector<SPersonRow> rows = ClubStaffRows(document_.World(), club_);
    listed_.clear();
    // Signals from the tree stay blocked until the function returns, so neither the rebuild nor
    // the setCurrentItem calls below emit selection signals.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const SPersonRow& person : rows) {
        listed_.push_back(person.person);
        QStringList texts;
        for (const std::string& text : StaffRowTexts(document_.World(), person)) {
            texts << Utf8(text);
        }
        list_->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    const auto found = std::find(listed_.begin(), listed_.end(), selected);
    // For example, with five rows and row 4 selected and deleted, four rows remain, and clamp(4,
    // 0, 3) selects the new last row.
    const int count = static_cast<int>(listed_.size());
    if (found != listed_.end()) {
        list_->setCurrentItem(list_->topLevelItem(static_cast<int>(found - listed_.begin())));
    } else if (count > 0) {
        // The selected entry went: its neighbour takes its place.
        list_->setCurrentItem(list_->topLevelItem(std::clamp(row, 0, count - 1)));
    }
    // New stays enabled; Erase and Modify need at least one row.
    const bool any = count > 0;
    delete_->setEnabled(any);
    modify_->setEnabled(any);
}

void DlgStaffList::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // Refills when the change covers everything, the club, its country, or any person on the list.
    // The last case catches edits to the names and jobs shown in the rows.
    if (changes.everything || changes.clubs.contains(club_) ||
        changes.countries.contains(CountryOf(club_)) ||
        std::any_of(listed_.begin(), listed_.end(),
                    [&](PersonId id) { return changes.persons.contains(id); })) {
        FillList();
    }
}

}  // namespace kadrex
