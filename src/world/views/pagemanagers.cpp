/*
 * Builds the country page for additional managers, country staff and the national coach. Managers
 * are created and deleted through document commands; FillManagers then rebuilds the list from the
 * country and picks which row to select. The staff table converts rows to CStaffEntry values and
 * stores the whole list on each change. Every coach widget calls StoreCoach, which writes all
 * coach fields from the current widget values in one change. Refresh reloads all three parts from
 * the country.
 */
#include "world/views/pagemanagers.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "base/countryuitexts.h"
#include "base/cp1252.h"
#include "editing/countrycommands.h"
#include "shell/views/qtext.h"
#include "world/countrylists.h"
#include "world/staff.h"
#include "world/views/countryfieldedit.h"
#include "world/views/recordtable.h"

namespace kadrex {

namespace {

// The item data role that holds each manager's PersonId.
constexpr int kIdRole = Qt::UserRole;
// Coaching abilities run from 0 to 15, as the staff view shows them.
constexpr int kMaxAbility = 15;

// Cell order is first name, surname, role, level 1, level 2, further 1, further 2. It matches the
// staff_ columns and the row indexes read back in the changed handler.
RecordTable::Row StaffRow(const CStaffEntry& entry) {
    return {entry.firstName.str(),         entry.surname.str(),
            std::to_string(entry.role),    std::to_string(entry.level1),
            std::to_string(entry.level2),  std::to_string(entry.further1),
            std::to_string(entry.further2)};
}

// A spin box from 0 to maximum. Keyboard tracking is off, so typed values are reported only once
// finished.
QSpinBox* NumberBox(QWidget* parent, int maximum, const QString& objectName) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(0, maximum);
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

PageManagers::PageManagers(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageManagers"));

    // Additional managers.
    auto* managerGroup = new QGroupBox(Utf8(ui::kManagersGroup), this);
    managers_ = new QListWidget(managerGroup);
    managers_->setObjectName(QStringLiteral("managers"));
    managers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    managers_->setContextMenuPolicy(Qt::CustomContextMenu);
    newStaff_ = new QMenu(this);
    newStaff_->setObjectName(QStringLiteral("newStaffMenu"));
    // Kind 0 gets no entry. Each action passes its kind to NewManager, and the same actions are
    // shared with the context menu.
    for (int kind = 1; kind <= staffkind::kLast; ++kind) {
        QAction* action = newStaff_->addAction(Utf8(ui::kNewStaffCommands[size_t(kind)]));
        action->setObjectName(QStringLiteral("newStaff%1").arg(kind));
        connect(action, &QAction::triggered, this,
                [this, kind] { NewManager(static_cast<uint8_t>(kind)); });
    }
    auto* add = new QPushButton(Utf8(ui::kBtnNew), managerGroup);
    add->setObjectName(QStringLiteral("newManager"));
    // The New button has no click handler of its own; it only opens the menu of staff kinds.
    add->setMenu(newStaff_);
    auto* remove = new QPushButton(Utf8(ui::kCmdDeleteEntry), managerGroup);
    remove->setObjectName(QStringLiteral("deleteManagers"));
    connect(remove, &QPushButton::clicked, this, &PageManagers::DeleteManagers);
    connect(managers_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // The context menu reuses the actions of newStaff_, so picking one fires their triggered
        // connections. Only the delete entry is tested against the result of exec.
        menu.addActions(newStaff_->actions());
        menu.addSeparator();
        QAction* remove = menu.addAction(Utf8(ui::kCmdDeleteEntry));
        // Delete is offered only when at least one manager is selected.
        remove->setEnabled(!managers_->selectedItems().isEmpty());
        if (menu.exec(managers_->viewport()->mapToGlobal(at)) == remove) {
            DeleteManagers();
        }
    });
    auto* managerButtons = new QHBoxLayout;
    managerButtons->addWidget(add);
    managerButtons->addWidget(remove);
    managerButtons->addStretch();
    auto* managerLayout = new QVBoxLayout(managerGroup);
    managerLayout->addWidget(managers_);
    managerLayout->addLayout(managerButtons);

    // Country staff.
    auto* staffGroup = new QGroupBox(Utf8(ui::kCountryStaffGroup), this);
    // Name widths are 15 and 24; the five byte columns are capped at 255.
    staff_ = new RecordTable({{ui::kFirstName, false, 15, {}},
                              {ui::kSurname, false, 24, {}},
                              {ui::kColRole, true, 255, {}},
                              {ui::kColLevel1, true, 255, {}},
                              {ui::kColLevel2, true, 255, {}},
                              {"1", true, 255, {}},
                              {"2", true, 255, {}}},
                             staffGroup);
    staff_->setObjectName(QStringLiteral("countryStaff"));
    staff_->newRow = [] {
        CStaffEntry entry;
        entry.surname = Utf8ToCp1252(ui::kNewStaffEntry);
        return StaffRow(entry);
    };
    // Rebuilds the whole staff list from all rows, by the cell order of StaffRow. std::stoi throws
    // on a non-numeric cell, and each value is cut to a byte.
    staff_->changed = [this](const std::vector<RecordTable::Row>& rows) {
        std::vector<CStaffEntry> staff;
        for (const auto& row : rows) {
            CStaffEntry entry;
            entry.firstName = row[0];
            entry.surname = row[1];
            entry.role = static_cast<uint8_t>(std::stoi(row[2]));
            entry.level1 = static_cast<uint8_t>(std::stoi(row[3]));
            entry.level2 = static_cast<uint8_t>(std::stoi(row[4]));
            entry.further1 = static_cast<uint8_t>(std::stoi(row[5]));
            entry.further2 = static_cast<uint8_t>(std::stoi(row[6]));
            staff.push_back(entry);
        }
        StoreCountryField<&CCountry::staff>(Context(), ui::kCountryStaffGroup, std::move(staff));
    };
    auto* staffLayout = new QVBoxLayout(staffGroup);
    staffLayout->addWidget(staff_);

    // National coach.
    auto* coachGroup = new QGroupBox(Utf8(ui::kNationalCoachGroup), this);
    auto* coachForm = new QFormLayout(coachGroup);
    coachFirstName_ = new QLineEdit(coachGroup);
    coachFirstName_->setObjectName(QStringLiteral("coachFirstName"));
    // Lengths 15, 19 and 19 bound the three coach names.
    coachFirstName_->setMaxLength(15);
    coachSurname_ = new QLineEdit(coachGroup);
    coachSurname_->setObjectName(QStringLiteral("coachSurname"));
    coachSurname_->setMaxLength(19);
    coachThirdName_ = new QLineEdit(coachGroup);
    coachThirdName_->setObjectName(QStringLiteral("coachThirdName"));
    coachThirdName_->setMaxLength(19);
    coachBirthDate_ = new QDateEdit(coachGroup);
    coachBirthDate_->setObjectName(QStringLiteral("coachBirthDate"));
    coachBirthDate_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    coachBirthDate_->setDateRange(QDate(1700, 1, 1), QDate(2100, 12, 31));
    coachForm->addRow(Utf8(ui::kFirstName), coachFirstName_);
    coachForm->addRow(Utf8(ui::kSurname), coachSurname_);
    coachForm->addRow(Utf8(ui::kThirdName), coachThirdName_);
    coachForm->addRow(Utf8(ui::kBirthDate), coachBirthDate_);
    // Names and the birth date are stored when editing finishes, not on each keystroke.
    for (QLineEdit* edit : {coachFirstName_, coachSurname_, coachThirdName_}) {
        connect(edit, &QLineEdit::editingFinished, this, &PageManagers::StoreCoach);
    }
    connect(coachBirthDate_, &QDateEdit::editingFinished, this, &PageManagers::StoreCoach);
    coachForm->addRow(new QLabel(Utf8(ui::kCoachAbilities), coachGroup));
    for (int i = 0; i < 4; ++i) {
        coachAbilities_[size_t(i)] =
            NumberBox(coachGroup, kMaxAbility, QStringLiteral("coachAbility%1").arg(i));
        coachForm->addRow(Utf8(ui::kCoachAbilityNames[size_t(i)]), coachAbilities_[size_t(i)]);
        connect(coachAbilities_[size_t(i)], &QSpinBox::valueChanged, this,
                &PageManagers::StoreCoach);
    }
    coachForm->addRow(new QLabel(Utf8(ui::kExperience), coachGroup));
    coachNational_ = NumberBox(coachGroup, 255, QStringLiteral("coachNational"));
    coachInternational_ = NumberBox(coachGroup, 255, QStringLiteral("coachInternational"));
    coachForm->addRow(Utf8(ui::kNationalExperience), coachNational_);
    coachForm->addRow(Utf8(ui::kInternationalExperience), coachInternational_);
    connect(coachNational_, &QSpinBox::valueChanged, this, &PageManagers::StoreCoach);
    connect(coachInternational_, &QSpinBox::valueChanged, this, &PageManagers::StoreCoach);
    coachForm->addRow(new QLabel(Utf8(ui::kLanguagesGroup), coachGroup));
    for (int i = 0; i < 4; ++i) {
        coachLanguages_[size_t(i)] =
            NumberBox(coachGroup, 255, QStringLiteral("coachLanguage%1").arg(i));
        coachForm->addRow(Utf8(ui::kLanguageSlotNames[size_t(i)]), coachLanguages_[size_t(i)]);
        connect(coachLanguages_[size_t(i)], &QSpinBox::valueChanged, this,
                &PageManagers::StoreCoach);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(managerGroup, 1);
    left->addWidget(staffGroup, 1);
    auto* layout = new QHBoxLayout(this);
    // The manager and staff column gets 3 parts of the width and the coach group 2.
    layout->addLayout(left, 3);
    layout->addWidget(coachGroup, 2);
}

void PageManagers::Refresh() {
    // Passes the current row so the selection survives a refresh. With nothing selected currentRow
    // is -1, which FillManagers clamps to the first row.
    FillManagers(managers_->currentRow());
    const CCountry& country = Context().World().Country(Context().country);
    std::vector<RecordTable::Row> rows;
    for (const CStaffEntry& entry : country.staff) {
        rows.push_back(StaffRow(entry));
    }
    staff_->SetRows(rows);

    const CNationalCoach& coach = country.nationalCoach;
    SetQuietly(coachFirstName_, [&](QLineEdit* w) { w->setText(FromRecord(coach.firstName)); });
    SetQuietly(coachSurname_, [&](QLineEdit* w) { w->setText(FromRecord(coach.surname)); });
    SetQuietly(coachThirdName_, [&](QLineEdit* w) { w->setText(FromRecord(coach.thirdName)); });
    SetQuietly(coachBirthDate_, [&](QDateEdit* w) { w->setDate(DateOfDay(coach.birthDate)); });
    for (size_t i = 0; i < 4; ++i) {
        SetQuietly(coachAbilities_[i], [&](QSpinBox* w) { w->setValue(coach.abilities[i]); });
        SetQuietly(coachLanguages_[i], [&](QSpinBox* w) { w->setValue(coach.languages[i]); });
    }
    SetQuietly(coachNational_, [&](QSpinBox* w) { w->setValue(coach.nationalExperience); });
    SetQuietly(coachInternational_,
               [&](QSpinBox* w) { w->setValue(coach.internationalExperience); });
}

// Rebuilds the list from additionalManagers in map order. Each item reads "first surname" then a
// tab and the staff tag, and stores its id under kIdRole.
void PageManagers::FillManagers(int select) {
    const CCountry& country = Context().World().Country(Context().country);
    managers_->clear();
    for (const auto& [id, person] : country.additionalManagers) {
        const std::string name = person->firstName.str() + " " + person->surname.str();
        auto* item = new QListWidgetItem(FromRecord(name) + QStringLiteral("\t") +
                                         Utf8(StaffTag(person->kind)));
        item->setData(kIdRole, static_cast<uint>(id));
        managers_->addItem(item);
    }
    if (managers_->count() > 0) {
        // Clamps the wanted row into range; with 3 items, -1 selects row 0 and 5 selects row 2. An
        // empty list selects nothing.
        managers_->setCurrentRow(std::clamp(select, 0, managers_->count() - 1));
    }
}

void PageManagers::NewManager(uint8_t kind) {
    PersonId id = 0;
    // Push fills id with the new manager's id. If the push fails, the list is left as it is.
    if (!Context().document->Push(NewAdditionalManagerCommand(Context().country, kind, &id))) {
        return;
    }
    const CCountry& country = Context().World().Country(Context().country);
    // The new manager's row is its position in the map's order. If the id were missing, the
    // distance would equal the size and be clamped to the last row.
    FillManagers(static_cast<int>(
        std::distance(country.additionalManagers.begin(), country.additionalManagers.find(id))));
}

void PageManagers::DeleteManagers() {
    std::vector<int> rows;
    std::vector<PersonId> ids;
    for (const QListWidgetItem* item : managers_->selectedItems()) {
        // Rows are collected in selection order, not sorted.
        rows.push_back(managers_->row(item));
        ids.push_back(item->data(kIdRole).toUInt());
    }
    // The count is taken before the push, because RowAfterRemoval works from the list as it was
    // before the removal.
    const int count = managers_->count();
    if (!ids.empty() &&
        Context().document->Push(DeleteAdditionalManagersCommand(Context().country, ids))) {
        FillManagers(RowAfterRemoval(count, rows));
    }
}

// Writes every coach field from the widgets, not only the one that changed, as one change labelled
// with the edit-coach text.
void PageManagers::StoreCoach() {
    ChangeCountryField<&CCountry::nationalCoach>(
        Context(), ui::kEditNationalCoach, [this](CNationalCoach& coach) {
            coach.firstName = ToRecord(coachFirstName_->text());
            coach.surname = ToRecord(coachSurname_->text());
            coach.thirdName = ToRecord(coachThirdName_->text());
            coach.birthDate = DayOfDate(coachBirthDate_->date());
            for (size_t i = 0; i < 4; ++i) {
                coach.abilities[i] = static_cast<uint8_t>(coachAbilities_[i]->value());
                coach.languages[i] = static_cast<uint8_t>(coachLanguages_[i]->value());
            }
            coach.nationalExperience = static_cast<uint8_t>(coachNational_->value());
            coach.internationalExperience = static_cast<uint8_t>(coachInternational_->value());
        });
}

}  // namespace kadrex
