/*
 * Lists either a country's managers or one club's managers, and shows the selected person on a
 * manager tab and a favourites tab. Two public constructors delegate to one private constructor;
 * the country form passes club 0. IsCountryList then chooses between country commands and club
 * commands everywhere. A context menu pushes new, transfer, engage and delete commands to the
 * document. RecordsChanged refills the list and shows the selection again. listed_ maps list rows
 * to person ids in the same way as the staff list.
 */
#include "world/views/managerlistpage.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/personuitexts.h"
#include "editing/squadcommands.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/staff.h"
#include "world/views/favouritespage.h"
#include "world/views/managerpage.h"
#include "world/views/personchoosers.h"
#include "world/world.h"

namespace kadrex {

CManagerListPage::CManagerListPage(CDocument& document, int country, int language, QWidget* parent)
    : CManagerListPage(document, country, 0, language, parent) {}

CManagerListPage::CManagerListPage(CDocument& document, SClubStaff club, int language,
                                   QWidget* parent)
    : CManagerListPage(document, CountryOf(club.club), WithoutSecondTeam(club.club), language,
                       parent) {}

CManagerListPage::CManagerListPage(CDocument& document, int country, ClubRef club, int language,
                                   QWidget* parent)
    : QWidget(parent),
      document_(document),
      country_(country),
      club_(club),
      language_(language),
      list_(new QListWidget(this)),
      pages_(new QTabWidget(this)),
      manager_(new CManagerPage(document, language, this)),
      favourites_(new CFavouritesPage(document, language, this)) {
    setObjectName(QStringLiteral("CManagerListPage"));
    list_->setObjectName(QStringLiteral("managerList"));
    manager_->setObjectName(QStringLiteral("managerPage"));
    favourites_->setObjectName(QStringLiteral("favouritesPage"));
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    pages_->addTab(manager_, Utf8(ui::kPageManager));
    pages_->addTab(favourites_, Utf8(ui::kPageFavourites));

    auto* group =
        new QGroupBox(Utf8(IsCountryList() ? ui::kCountryManagersTitle : ui::kClubManagersPage), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    group->setMaximumWidth(280);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(pages_, 1);

    connect(list_, &QListWidget::currentRowChanged, this, &CManagerListPage::ShowSelected);
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = MakeContextMenu();
        // A fresh menu is built on each request and deletes itself when closed, so its enabled
        // states reflect the selection at that moment and old menus do not pile up.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(list_->viewport()->mapToGlobal(at));
    });
    FillList();
    if (!listed_.empty()) {
        // This call runs after FillList's signal blocker has ended, so currentRowChanged fires and
        // shows the row.
        list_->setCurrentRow(0);
    }
    // Called even so, so that an empty list still puts person 0 on both tabs.
    ShowSelected();
    document_.AddListener(this);
}

CManagerListPage::~CManagerListPage() {
    document_.RemoveListener(this);
}

void CManagerListPage::SetFormations(const CBaseTextFile* formations) {
    favourites_->SetFormations(formations);
}

PersonId CManagerListPage::Selected() const {
    const int row = list_->currentRow();
    return row >= 0 && static_cast<size_t>(row) < listed_.size() ? listed_[static_cast<size_t>(row)]
                                                                 : 0;
}

void CManagerListPage::Select(PersonId person) {
    const auto found = std::find(listed_.begin(), listed_.end(), person);
    if (found != listed_.end()) {
        list_->setCurrentRow(static_cast<int>(found - listed_.begin()));
    }
}

void CManagerListPage::NewStaff(uint8_t kind) {
    PersonId created = 0;
    // Kinds above 3 take the text at index 3; for example, kind 5 uses entry 3.
    const std::string_view text = ui::kNewManagerCommands[std::min<size_t>(kind, 3)];
    // A country list pushes the country command with that text; a club list pushes the club
    // command. Select runs only if Push reports success.
    const bool done = IsCountryList()
                          ? document_.Push(NewCountryStaffCommand(text, country_, kind, &created))
                          : document_.Push(NewClubStaffCommand(club_, kind, &created));
    if (done) {
        Select(created);
    }
}

void CManagerListPage::TransferSelected(ClubRef destination) {
    const PersonId person = Selected();
    if (person == 0) {
        return;
    }
    if (IsCountryList()) {
        // In a country list the move uses the country command; otherwise the transfer runs from
        // this club to the destination.
        document_.Push(TransferAdditionalManagerCommand(ui::kCmdTransferManager, country_, person,
                                                        destination));
    } else {
        document_.Push(TransferCommand(club_, person, destination));
    }
}

void CManagerListPage::Engage(ClubRef club, PersonId person) {
    // In a club list, SignCommand gets this list's club together with the chosen club and person.
    const bool done = IsCountryList() ? document_.Push(EngageAdditionalManagerCommand(
                                            ui::kCmdEngageManager, country_, club, person))
                                      : document_.Push(SignCommand(club_, club, person));
    if (done) {
        Select(person);
    }
}

void CManagerListPage::DeleteSelected() {
    const PersonId person = Selected();
    if (person == 0) {
        return;
    }
    if (IsCountryList()) {
        document_.Push(DeleteAdditionalManagerCommand(ui::kCmdDeleteStaffEntry, country_, person));
    } else {
        document_.Push(DeleteSquadEntryCommand(club_, person));
    }
}

QMenu* CManagerListPage::MakeContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("managerMenu"));
    const auto add = [this, menu](std::string_view text, auto slot) {
        QAction* action = menu->addAction(Utf8(text));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Offers one entry per kind from kManager to kPresident, inclusive.
    for (uint8_t kind = staffkind::kManager; kind <= staffkind::kPresident; ++kind) {
        add(ui::kNewManagerCommands[kind], [this, kind] { NewStaff(kind); });
    }
    menu->addSeparator();
    // Read once while the menu is built, and only used for the enabled states; each action reads
    // Selected again when it is triggered.
    const bool selected = Selected() != 0;
    add(ui::kCmdTransferManager, [this] {
        // The chooser is given club_, which is 0 in a country list. A cancelled chooser transfers
        // nothing.
        if (const auto club = ChooseClub(this, document_.World(), club_, language_)) {
            TransferSelected(*club);
        }
    })->setEnabled(selected);
    add(ui::kCmdEngageManager, [this] {
        // The chooser opens on country_, which is 0 when the club constructor's country is 0.
        if (const auto chosen = ChoosePlayer(this, document_.World(), country_, false, language_)) {
            Engage(chosen->club, chosen->person);
        }
    });
    // Engage stays enabled without a selection; Transfer and Delete do not.
    add(ui::kCmdDeleteStaffEntry, [this] { DeleteSelected(); })->setEnabled(selected);
    return menu;
}

void CManagerListPage::FillList() {
    // Read before clear() removes the rows.
    const PersonId selected = Selected();
    const std::vector<SPersonRow> rows = IsCountryList()
                                             ? CountryManagerRows(document_.World(), country_)
                                             : ClubManagerRows(document_.World(), club_);
    listed_.clear();
    // Blocks currentRowChanged during the rebuild, so ShowSelected is not called from here.
    // RecordsChanged calls it explicitly afterwards.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const SPersonRow& row : rows) {
        listed_.push_back(row.person);
        // The tab before the kind's tag lines the tags up.
        list_->addItem(Utf8(ManagerRowText(row)));
    }
    const auto found = std::find(listed_.begin(), listed_.end(), selected);
    if (found != listed_.end()) {
        list_->setCurrentRow(static_cast<int>(found - listed_.begin()));
    } else if (!listed_.empty()) {
        list_->setCurrentRow(0);
    }
}

void CManagerListPage::ShowSelected() {
    const PersonId person = Selected();
    // The country is passed only for a country list; a club list passes 0.
    const int managerCountry = IsCountryList() ? country_ : 0;
    manager_->ShowPerson(person, managerCountry);
    favourites_->ShowPerson(person, managerCountry);
}

void CManagerListPage::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // The club test runs only when a club is set, so a country list never matches club 0. Listed
    // persons are included, so edits to the names shown in the rows also refill the list.
    const bool touched = changes.everything || changes.countries.contains(country_) ||
                         (club_ != 0 && changes.clubs.contains(club_)) ||
                         std::any_of(listed_.begin(), listed_.end(),
                                     [&](PersonId id) { return changes.persons.contains(id); });
    if (touched) {
        FillList();
        ShowSelected();
    }
}

}  // namespace kadrex
