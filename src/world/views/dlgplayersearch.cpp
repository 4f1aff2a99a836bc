/*
 * Searches persons by three name patterns and shows the results in a sortable table whose menu and
 * buttons act on the selected result. Search stores the criteria once; after that, each non-empty
 * document change reruns the same criteria through Refresh, so the table follows edits made here
 * or elsewhere. Each rebuild goes rows_ → Order (column sort) → ShowRows (model reset), then a
 * selection is restored and UpdateCommands enables the commands from CurrentResult. The commands
 * push document commands, and their changes come back through RecordsChanged.
 */
#include "world/views/dlgplayersearch.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/peoplecommands.h"
#include "shell/views/qtext.h"
#include "world/peoplelists.h"
#include "world/personnames.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/views/dlgcompareplayers.h"
#include "world/views/rowtablemodel.h"
#include "world/views/tablehelpers.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Column indices; they must match the order of the headers given to the model in the constructor,
// and those before kClub index kColumnOrders.
enum EColumn {
    kPlayer,
    kFirstName,
    kSurname,
    kNickname,
    kPseudonym,
    kPosition,
    kStrength,
    kBirthDate,
    kClub,
    kCountry,
};

// The person order of each column before kClub.
constexpr EPersonOrder kColumnOrders[] = {
    EPersonOrder::kDisplayName, EPersonOrder::kFirstName, EPersonOrder::kSurname,
    EPersonOrder::kNickname,    EPersonOrder::kPseudonym, EPersonOrder::kRole,
    EPersonOrder::kStrength,    EPersonOrder::kBirthDate,
};

// Entries are capped at kMaxFoldedName characters.
QLineEdit* PatternField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(static_cast<int>(kMaxFoldedName));
    return field;
}

}  // namespace

DlgPlayerSearch::DlgPlayerSearch(CDocument& document, CPeoplePrompts& prompts, int language,
                                 ClubRef fromClub, ShowClubLink showClub, QWidget* parent)
    : QDialog(parent),
      document_(document),
      prompts_(prompts),
      language_(language),
      fromClub_(WithoutSecondTeam(fromClub)),
      showClub_(std::move(showClub)),
      first_(PatternField(this, "firstNamePattern")),
      surname_(PatternField(this, "surnamePattern")),
      nickname_(PatternField(this, "nicknamePattern")),
      search_(new QPushButton(Utf8(ui::kBtnSearch), this)),
      model_(new CRowTableModel(
          {Utf8(ui::kColPlayer), Utf8(ui::kColFirstName), Utf8(ui::kColSurname),
           Utf8(ui::kColNickname), Utf8(ui::kColPseudonym), Utf8(ui::kColPosition),
           Utf8(ui::kColStrength), Utf8(ui::kColBirthDate), Utf8(ui::kColDuplicateClub),
           Utf8(ui::kColCountry)},
          this)),
      table_(MakeRowTable(this, model_, QStringLiteral("resultList"), false)),
      count_(new QLabel(this)),
      menu_(new QMenu(Utf8(ui::kMenuSearchResults), this)),
      menuButton_(new QPushButton(Utf8(ui::kMenuSearchResults), this)),
      sign_(menu_->addAction(Utf8(ui::kCmdSignPlayer))),
      move_(menu_->addAction(Utf8(ui::kCmdMovePlayerToClub))),
      delete_(menu_->addAction(Utf8(ui::kCmdDeletePlayer))),
      showClubAction_(menu_->addAction(Utf8(ui::kCmdShowClub))),
      compare_(new QPushButton(Utf8(ui::kBtnComparePlayers), this)) {
    setObjectName(QStringLiteral("DlgPlayerSearch"));
    setWindowTitle(Utf8(ui::kSearchTitle));
    search_->setObjectName(QStringLiteral("search"));
    // The search button is the default so Enter in a pattern field runs the search; the other
    // buttons are kept from becoming default so they never take Enter.
    search_->setDefault(true);
    count_->setObjectName(QStringLiteral("resultCount"));
    menu_->setObjectName(QStringLiteral("resultsMenu"));
    menuButton_->setObjectName(QStringLiteral("resultsMenuButton"));
    menuButton_->setMenu(menu_);
    menuButton_->setAutoDefault(false);
    compare_->setObjectName(QStringLiteral("comparePlayers"));
    compare_->setAutoDefault(false);
    sign_->setObjectName(QStringLiteral("actionSignPlayer"));
    move_->setObjectName(QStringLiteral("actionMovePlayer"));
    delete_->setObjectName(QStringLiteral("actionDeletePlayer"));
    showClubAction_->setObjectName(QStringLiteral("actionShowClub"));
    // Signing needs the club the search was opened from.
    sign_->setVisible(fromClub_ != 0);
    model_->SetNumericColumns({kStrength});
    // A header click does not sort the model itself: Sort reorders rows_ and refills the model.
    model_->SetSorter([this](int column, Qt::SortOrder order) { Sort(column, order); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kColFirstName), first_);
    form->addRow(Utf8(ui::kColSurname), surname_);
    form->addRow(Utf8(ui::kSearchNicknameLabel), nickname_);
    auto* criteria = new QHBoxLayout;
    criteria->addLayout(form, 1);
    criteria->addWidget(search_, 0, Qt::AlignBottom);
    auto* commands = new QHBoxLayout;
    commands->addWidget(count_);
    commands->addStretch();
    commands->addWidget(compare_);
    commands->addWidget(menuButton_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    layout->addWidget(buttons);
    resize(980, 600);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(search_, &QPushButton::clicked, this, &DlgPlayerSearch::Search);
    connect(sign_, &QAction::triggered, this, &DlgPlayerSearch::OnSign);
    connect(move_, &QAction::triggered, this, &DlgPlayerSearch::OnMove);
    connect(delete_, &QAction::triggered, this, &DlgPlayerSearch::OnDelete);
    connect(showClubAction_, &QAction::triggered, this, &DlgPlayerSearch::OnShowClub);
    connect(compare_, &QPushButton::clicked, this, &DlgPlayerSearch::OnCompare);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(table_->viewport()->mapToGlobal(at)); });
    // Every selection change re-evaluates which commands are enabled.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgPlayerSearch::UpdateCommands);
    document_.AddListener(this);
    // Before any search: empty table, empty count label, all commands disabled.
    ShowRows();
}

DlgPlayerSearch::~DlgPlayerSearch() {
    document_.RemoveListener(this);
}

void DlgPlayerSearch::Search() {
    // The criteria are kept so that Refresh reruns exactly this search, whatever the fields hold
    // later.
    criteria_ = {ToRecord(first_->text()), ToRecord(surname_->text()), ToRecord(nickname_->text())};
    searched_ = true;
    rows_ = SearchPersons(document_.World(), criteria_);
    Order();
    ShowRows();
    // The first result is selected so the commands are available at once.
    if (!rows_.empty()) {
        SelectRows(table_, {0});
    }
    UpdateCommands();
}

const SFoundPerson* DlgPlayerSearch::CurrentResult() const {
    const int row = CurrentRow(table_);
    // A current index can outlive a cleared selection, so both a current row within rows_ and a
    // non-empty selection are required.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || SelectedRows(table_).empty()) {
        return nullptr;
    }
    return &rows_[static_cast<size_t>(row)];
}

void DlgPlayerSearch::Refresh() {
    // Before the first search there is nothing to run again.
    if (!searched_) {
        return;
    }
    const SFoundPerson* current = CurrentResult();
    const PersonId selected = current != nullptr ? current->person : 0;
    // The old row index is the fallback when the selected person is no longer found.
    const int row = CurrentRow(table_);
    rows_ = SearchPersons(document_.World(), criteria_);
    Order();
    ShowRows();
    SelectPerson(selected, row);
}

void DlgPlayerSearch::SelectPerson(PersonId person, int fallbackRow) {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [person](const SFoundPerson& row) {
        return row.person == person;
    });
    // Person 0 means nothing was selected, so it is never looked up.
    if (person != 0 && found != rows_.end()) {
        SelectRows(table_, {static_cast<int>(found - rows_.begin())});
    } else if (fallbackRow >= 0 && !rows_.empty()) {
        // Example: row 7 of 8 was selected and that person was deleted, leaving 7 rows; min(7, 6)
        // selects the new last row, 6.
        SelectRows(table_, {std::min(fallbackRow, static_cast<int>(rows_.size()) - 1)});
    }
    UpdateCommands();
}

void DlgPlayerSearch::Sort(int column, Qt::SortOrder order) {
    const SFoundPerson* current = CurrentResult();
    const PersonId selected = current != nullptr ? current->person : 0;
    // sortColumn_ stays -1 until a header is clicked; until then rows keep the order SearchPersons
    // gave.
    sortColumn_ = column;
    sortOrder_ = order;
    Order();
    ShowRows();
    // Fallback -1: after a sort, only the same person is reselected, never a bare row index.
    SelectPerson(selected, -1);
}

void DlgPlayerSearch::Order() {
    if (sortColumn_ < 0) {
        return;
    }
    const CWorld& world = document_.World();
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Club and country are not person orders, so these two columns sort by their displayed text:
    // each key is computed once per row, the pairs are stable-sorted so equal keys keep their
    // previous order, and descending swaps the operands rather than reversing the result. A row
    // without a club has an empty country key and so comes first in ascending order.
    if (sortColumn_ == kClub || sortColumn_ == kCountry) {
        auto key = [&](const SFoundPerson& row) {
            return sortColumn_ == kClub
                       ? ClubName(world, row.club, language_)
                       : (row.HasClub() ? CountryCode(world, CountryOf(row.club), language_)
                                        : std::string());
        };
        std::vector<std::pair<std::string, SFoundPerson>> keyed;
        keyed.reserve(rows_.size());
        for (const SFoundPerson& row : rows_) {
            keyed.emplace_back(key(row), row);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
            return descending ? b.first < a.first : a.first < b.first;
        });
        for (size_t i = 0; i < rows_.size(); ++i) {
            rows_[i] = keyed[i].second;
        }
        return;
    }
    // The remaining columns all lie before kClub, where kColumnOrders gives their person order.
    SortRowsByPerson(rows_, kColumnOrders[sortColumn_], descending,
                     [&world](const SFoundPerson& row) { return world.FindPerson(row.person); });
}

void DlgPlayerSearch::ShowRows() {
    const CWorld& world = document_.World();
    // Cell text is read from rows_ and the current world; club and country come from the row
    // itself, so they show even when the person record is missing.
    model_->Reset(static_cast<int>(rows_.size()), [this, &world](int row, int column) {
        const SFoundPerson& r = rows_[static_cast<size_t>(row)];
        const CPlayer* person = world.FindPerson(r.person);
        if (column == kClub) {
            return FromRecord(ClubName(world, r.club, language_));
        }
        if (column == kCountry) {
            return r.HasClub() ? FromRecord(CountryCode(world, CountryOf(r.club), language_))
                               : QString();
        }
        // Without a person record only the player column gets text, whatever DisplayName gives for
        // nullptr.
        if (person == nullptr) {
            return column == kPlayer ? FromRecord(DisplayName(nullptr)) : QString();
        }
        switch (column) {
            case kPlayer:
                return FromRecord(DisplayName(person));
            case kFirstName:
                return FromRecord(person->firstName.view());
            case kSurname:
                return FromRecord(person->surname.view());
            case kNickname:
                return FromRecord(person->nickname.view());
            case kPseudonym:
                return FromRecord(person->pseudonym.view());
            case kPosition:
                // Staff have no position or strength, so those cells stay empty.
                return FromRecord(person->IsStaff() ? std::string()
                                                    : PositionName(person->MainPosition()));
            case kStrength:
                return person->IsStaff() ? QString()
                                         : QString::number(MainPositionStrength(*person));
            case kBirthDate:
                return FromRecord(ListDate(person->birthDate));
            default:
                return QString();
        }
    });
    // The count appears only after a search, so no zero count shows before one.
    count_->setText(searched_ ? Utf8(FormatText(ui::kSearchCount, static_cast<int>(rows_.size())))
                              : QString());
    UpdateCommands();
}

void DlgPlayerSearch::UpdateCommands() {
    const SFoundPerson* row = CurrentResult();
    // Signing needs a from-club, and the person must not already be in that club.
    sign_->setEnabled(row != nullptr && fromClub_ != 0 && row->club != fromClub_);
    move_->setEnabled(row != nullptr);
    // Deleting and showing a club need the result to belong to a club; showing one also needs a
    // showClub callback.
    delete_->setEnabled(row != nullptr && row->HasClub());
    showClubAction_->setEnabled(row != nullptr && row->HasClub() && showClub_ != nullptr);
    menuButton_->setEnabled(row != nullptr);
    compare_->setEnabled(row != nullptr);
}

void DlgPlayerSearch::OnSign() {
    const SFoundPerson* row = CurrentResult();
    if (row != nullptr && fromClub_ != 0) {
        // One Push is one undoable edit; the change it makes reruns the search through
        // RecordsChanged.
        document_.Push(SignFoundPersonCommand(fromClub_, *row));
    }
}

void DlgPlayerSearch::OnMove() {
    const SFoundPerson* row = CurrentResult();
    if (row == nullptr) {
        return;
    }
    // Copied before the prompt so the command does not read through a pointer into rows_, which
    // Refresh replaces on any document change.
    const SFoundPerson chosen = *row;
    // The prompt opens on the country of the person's club, or of the from-club for a person
    // without one.
    const int country = chosen.HasClub() ? CountryOf(chosen.club) : CountryOf(fromClub_);
    const auto destination = prompts_.ChooseClub(this, document_.World(), language_, country);
    if (destination) {
        document_.Push(MoveFoundPersonCommand(chosen, *destination));
    }
}

void DlgPlayerSearch::OnDelete() {
    const SFoundPerson* row = CurrentResult();
    if (row != nullptr && row->HasClub()) {
        document_.Push(DeleteFoundPersonCommand(*row));
    }
}

void DlgPlayerSearch::OnShowClub() {
    const SFoundPerson* row = CurrentResult();
    if (row != nullptr && row->HasClub() && showClub_) {
        showClub_(row->club);
    }
}

void DlgPlayerSearch::OnCompare() {
    const SFoundPerson* row = CurrentResult();
    if (row == nullptr) {
        return;
    }
    // Opened modally with the result as the first player and 0 as the second.
    DlgComparePlayers compare(document_.World(), language_, row->person, 0, this);
    compare.exec();
}

void DlgPlayerSearch::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // Any non-empty change reruns the last search, keeping the selection where possible.
    if (!changes.Empty()) {
        Refresh();
    }
}

void DlgPlayerSearch::SetPersonOpener(OpenPersonLink open) {
    OpenPersonOnDoubleClick(
        table_,
        [this](int row, int) {
            // A double-clicked row maps to its person; a row outside rows_ gives 0.
            return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].person : PersonId{0};
        },
        std::move(open));
}

}  // namespace kadrex
