/*
 * Shows one club's first team, second team and staff in three tree lists and turns their
 * context-menu entries into squad commands pushed on the document. Each row keeps its person id as
 * item data. Fill() rebuilds all three lists from the club and restores each list's selection by
 * that id; RecordsChanged calls it when a change touches the club or any listed person. Choices of
 * clubs and players, and whether to close, come through a CSquadPrompts object, which
 * CQtSquadPrompts answers with dialogs. Closing goes through done(), which runs the squad check
 * first.
 */
#include "world/views/dlgsquad.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/squadcommands.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/staff.h"
#include "world/views/dlgclubchooser.h"
#include "world/views/dlgplayerchooser.h"
#include "world/views/personrows.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kIdRole = Qt::UserRole;

QString PositionName(int position) {
    // Out-of-range positions show as the bare number instead of a name.
    return position >= 0 && position < static_cast<int>(ui::kPositionNames.size())
               ? Utf8(ui::kPositionNames[size_t(position)]).trimmed()
               : QString::number(position);
}

}  // namespace

// --- the choosers and the check's question as views

ClubRef CQtSquadPrompts::ChooseClub(QWidget* parent, const CWorld& world, int language,
                                    int country) {
    DlgClubChooser chooser(world, language, country, 0, true, parent);
    // Rejecting the chooser returns 0, which Transfer reads as cancelled.
    return chooser.exec() == QDialog::Accepted ? chooser.Chosen() : 0;
}

std::pair<PersonId, ClubId> CQtSquadPrompts::ChoosePlayer(QWidget* parent, const CWorld& world,
                                                          int language, int country) {
    DlgPlayerChooser chooser(world, language, country, false, parent);
    if (chooser.exec() != QDialog::Accepted) {
        return {0, 0};
    }
    return {chooser.ChosenPerson(), chooser.ChosenClub()};
}

// Joins the findings one per line; trimmed() then drops the final newline.
bool CQtSquadPrompts::CloseDespite(QWidget* parent, const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += Utf8(line) + QLatin1Char('\n');
    }
    QMessageBox box(QMessageBox::Warning, Utf8(Str(899)), text.trimmed(), QMessageBox::NoButton,
                    parent);
    // OK carries the reject role and is the default button. The result is true when the clicked
    // button is not OK.
    QPushButton* ok = box.addButton(Utf8(ui::kBtnOk), QMessageBox::RejectRole);
    box.addButton(Utf8(ui::kBtnCloseAnyway), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
    return box.clickedButton() != ok;
}

// --- the view

DlgSquad::DlgSquad(CDocument& document, ClubRef club, int language, CSquadPrompts& prompts,
                   QWidget* parent)
    : QDialog(parent),
      document_(document),
      club_(WithoutSecondTeam(club)),
      language_(language >= 0 && language < kLanguageCount ? language : 0),
      prompts_(prompts) {
    setObjectName(QStringLiteral("DlgSquad"));
    auto* lists = new QHBoxLayout;
    const std::array<std::string_view, 3> titles = {ui::kSquadFirstTeam, ui::kSquadSecondTeam,
                                                    ui::kSquadStaff};
    const std::array<const char*, 3> names = {"firstTeam", "secondTeam", "staff"};
    for (size_t i = 0; i < lists_.size(); ++i) {
        auto* group = new QGroupBox(Utf8(titles[i]), this);
        auto* list = new QTreeWidget(group);
        list->setObjectName(QString::fromLatin1(names[i]));
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // Staff rows have only a name and a role, while team rows lead with the shirt number. The
        // name column (0 for staff, 1 for teams) takes the spare width.
        if (i == kStaff) {
            list->setHeaderLabels({Utf8(ui::kSquadColumnName), Utf8(ui::kSquadColumnRole)});
        } else {
            list->setHeaderLabels({Utf8(ui::kSquadColumnNumber), Utf8(ui::kSquadColumnName),
                                   Utf8(ui::kSquadColumnPosition)});
        }
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(i == kStaff ? 0 : 1, QHeaderView::Stretch);
        lists_[i] = list;
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(list);
        lists->addWidget(group, 1);
        const auto which = static_cast<EList>(i);
        connect(list, &QTreeWidget::customContextMenuRequested, this,
                [this, which, list](const QPoint& position) {
                    // A right click first makes the row under the cursor current, so MenuFor
                    // enables its person entries. A click on empty space keeps the previous
                    // current row.
                    if (QTreeWidgetItem* item = list->itemAt(position)) {
                        list->setCurrentItem(item);
                    }
                    MenuFor(which)->popup(list->viewport()->mapToGlobal(position));
                });
        // The editor opens only when an opener is set and a person is current. The ids of the
        // whole list, in shown order, go with it.
        connect(list, &QTreeWidget::itemActivated, this, [this, which] {
            const PersonId person = Selected(which);
            if (openPerson_ && person != 0) {
                std::vector<PersonId> shown;
                for (int row = 0; row < lists_[size_t(which)]->topLevelItemCount(); ++row) {
                    shown.push_back(
                        lists_[size_t(which)]->topLevelItem(row)->data(0, kIdRole).toUInt());
                }
                openPerson_(person, shown);
            }
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close reports rejected, which is mapped to accept. Either way the close passes through the
    // overridden done() and its squad check.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);
    resize(1000, 560);
    Fill();
    document_.AddListener(this);
}

DlgSquad::~DlgSquad() {
    document_.RemoveListener(this);
}

void DlgSquad::SetPersonOpener(std::function<void(PersonId, const std::vector<PersonId>&)> open) {
    openPerson_ = std::move(open);
}

void DlgSquad::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // The club is gone, so reject() reaches done(), which skips the check because FindClub then
    // returns null.
    if (document_.World().FindClub(club_) == nullptr) {
        reject();
        return;
    }
    // Refills when the club changed or when any person shown in one of the three lists did; the
    // scan stops at the first hit.
    bool mine = changes.Touches(club_);
    for (int list = 0; list < 3 && !mine; ++list) {
        for (int row = 0; row < lists_[size_t(list)]->topLevelItemCount() && !mine; ++row) {
            mine = changes.persons.contains(
                lists_[size_t(list)]->topLevelItem(row)->data(0, kIdRole).toUInt());
        }
    }
    if (mine) {
        Fill();
    }
}

void DlgSquad::Fill() {
    const CWorld& world = document_.World();
    const CClub* club = world.FindClub(club_);
    if (club == nullptr) {
        return;
    }
    setWindowTitle(Utf8(ui::kSquadTitle) + QStringLiteral(" \u2014 ") +
                   FromRecord(club->Name(language_)));
    // Clearing a list drops its current row, so each list's selected id is saved first and looked
    // up again after the rebuild.
    std::array<PersonId, 3> selected{};
    for (size_t i = 0; i < lists_.size(); ++i) {
        selected[i] = Selected(static_cast<EList>(i));
        lists_[i]->clear();
    }
    for (size_t index = 0; index < club->squad.Count(); ++index) {
        const CPlayer* person = club->PersonAt(index);
        // Slots without a person record are skipped.
        if (person == nullptr) {
            continue;
        }
        QTreeWidgetItem* item = nullptr;
        if (person->IsStaff()) {
            item = new QTreeWidgetItem(lists_[kStaff],
                                       {PersonRowName(*person), Utf8(StaffTag(person->kind))});
        } else {
            // Non-staff persons go to the first team when team is 0, and to the second team for
            // any other value.
            const size_t list = person->team == 0 ? kFirstTeam : kSecondTeam;
            item = new QTreeWidgetItem(
                lists_[list], {QString::number(person->shirtNumbers[0]), PersonRowName(*person),
                               PositionName(person->MainPosition())});
            item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        }
        // Column 0 carries the id that Selected, Select, RecordsChanged and the person opener
        // read.
        item->setData(0, kIdRole, static_cast<uint>(person->id));
    }
    for (size_t i = 0; i < lists_.size(); ++i) {
        Select(static_cast<EList>(i), selected[i]);
    }
}

PersonId DlgSquad::Selected(EList list) const {
    const QTreeWidgetItem* item = lists_[size_t(list)]->currentItem();
    // 0 means the list has no current row.
    return item != nullptr ? item->data(0, kIdRole).toUInt() : 0;
}

void DlgSquad::Select(EList list, PersonId person) {
    QTreeWidget* tree = lists_[size_t(list)];
    // An id that is no longer listed leaves the list without a current row.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->data(0, kIdRole).toUInt() == person) {
            tree->setCurrentItem(tree->topLevelItem(row));
            return;
        }
    }
}

bool DlgSquad::Push(std::unique_ptr<CCommand> command) {
    return document_.Push(std::move(command));
}

QMenu* DlgSquad::MenuFor(EList list) {
    // One menu is reused: it is created on first use, then emptied and rebuilt on each call, so
    // its entries match the list's current row.
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
    }
    menu_->clear();
    // Entries that act on a person are disabled when the list has no current row; creating and
    // signing stay available.
    const bool person = Selected(list) != 0;
    if (list == kStaff) {
        QMenu* create = menu_->addMenu(Utf8(ui::kSquadNewStaff));
        // Kinds are numbered from 1: the first name in kStaffNewKind creates kind 1.
        for (size_t kind = 1; kind <= ui::kStaffNewKind.size(); ++kind) {
            create->addAction(Utf8(ui::kStaffNewKind[kind - 1]), this,
                              [this, kind] { NewStaff(static_cast<uint8_t>(kind)); });
        }
        menu_->addAction(Utf8(ui::kStaffTransfer), this, [this] { Transfer(kStaff); })
            ->setEnabled(person);
        menu_->addAction(Utf8(ui::kStaffEngage), this, [this] { Sign(kStaff); });
        menu_->addAction(Utf8(ui::kStaffDelete), this, [this] { DeleteEntry(kStaff); })
            ->setEnabled(person);
    } else {
        menu_->addAction(Utf8(ui::kSquadNewPlayer), this, [this, list] { NewPlayer(list); });
        menu_->addAction(Utf8(ui::kSquadTransfer), this, [this, list] { Transfer(list); })
            ->setEnabled(person);
        menu_->addAction(Utf8(ui::kSquadSign), this, [this, list] { Sign(list); });
        menu_
            ->addAction(Utf8(list == kFirstTeam ? ui::kSquadToSecondTeam : ui::kSquadToFirstTeam),
                        this, [this, list] { OtherTeam(list); })
            ->setEnabled(person);
        menu_->addAction(Utf8(ui::kSquadDeleteEntry), this, [this, list] { DeleteEntry(list); })
            ->setEnabled(person);
    }
    return menu_;
}

void DlgSquad::NewPlayer(EList list) {
    // Second-team players are created through the club reference with kSecondTeamBit set.
    const ClubRef team = list == kSecondTeam ? club_ | kSecondTeamBit : club_;
    PersonId created = 0;
    // The command receives the new id through created, and the new row is made current when the
    // push succeeds.
    if (Push(NewPlayerCommand(team, Selected(list), &created))) {
        Select(list, created);
    }
}

void DlgSquad::NewStaff(uint8_t kind) {
    PersonId created = 0;
    if (Push(NewClubStaffCommand(club_, kind, &created))) {
        Select(kStaff, created);
    }
}

void DlgSquad::Transfer(EList list) {
    const PersonId person = Selected(list);
    if (person == 0) {
        return;
    }
    // The chooser opens on the club's own country. A result of 0 means cancelled, and nothing is
    // pushed.
    const ClubRef destination =
        prompts_.ChooseClub(this, document_.World(), language_, CountryOf(club_));
    if (destination != 0) {
        Push(TransferCommand(club_, person, destination));
    }
}

void DlgSquad::Sign(EList) {
    // Both the person and his present club must be chosen; either being 0 means cancelled.
    const auto [person, from] =
        prompts_.ChoosePlayer(this, document_.World(), language_, CountryOf(club_));
    if (person != 0 && from != 0) {
        Push(SignCommand(club_, from, person));
    }
}

void DlgSquad::OtherTeam(EList list) {
    const PersonId person = Selected(list);
    // After a successful move the person is made current in the other team's list.
    if (person != 0 && Push(MoveToOtherTeamCommand(club_, person))) {
        Select(list == kFirstTeam ? kSecondTeam : kFirstTeam, person);
    }
}

void DlgSquad::DeleteEntry(EList list) {
    const PersonId person = Selected(list);
    if (person != 0) {
        Push(DeleteSquadEntryCommand(club_, person));
    }
}

void DlgSquad::done(int result) {
    std::vector<std::string> lines;
    // Each finding of the squad check becomes one line of text.
    for (ESquadFinding finding : CheckSquad(document_.World(), club_)) {
        lines.emplace_back(SquadFindingText(finding));
    }
    // The view closes directly when there are no findings or the club is gone; otherwise the
    // prompt decides.
    if (!lines.empty() && document_.World().FindClub(club_) != nullptr &&
        !prompts_.CloseDespite(this, lines)) {
        return;  // "OK": back to the view
    }
    QDialog::done(result);
}

}  // namespace kadrex
