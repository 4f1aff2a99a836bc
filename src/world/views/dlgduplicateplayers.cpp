/*
 * Lists pairs of player entries that FindDuplicates reports as duplicates, within the whole world,
 * the given country or the given club, optionally only pairs sharing a birth date. The radio
 * buttons and the check box feed Filter, and every change of them rebuilds the pairs from the
 * world. The delete buttons push the removal of one entry of the current pair. The document's
 * change notice reaches RecordsChanged, which recomputes the pairs and keeps the row number.
 * Saving and printing both build a table of the pairs in the order shown.
 */
#include "world/views/dlgduplicateplayers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/peoplecommands.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/country.h"
#include "world/peoplelists.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/views/peopleprompts.h"
#include "world/views/rowtablemodel.h"
#include "world/views/tablehelpers.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The headers come from DuplicateColumns so that they match, column for column, the cells that
// DuplicateCells gives in ShowPairs.
QStringList Headers() {
    QStringList headers;
    for (const std::string& column : DuplicateColumns()) {
        headers << FromRecord(column);
    }
    return headers;
}

}  // namespace

DlgDuplicatePlayers::DlgDuplicatePlayers(CDocument& document, CUserInterface& ui,
                                         CPeoplePrompts& prompts, int language, int country,
                                         ClubRef club, QWidget* parent)
    : QDialog(parent),
      document_(document),
      ui_(ui),
      prompts_(prompts),
      language_(language),
      country_(country),
      club_(WithoutSecondTeam(club)),
      all_(new QRadioButton(Utf8(ui::kDuplicatesAll), this)),
      countryOnly_(new QRadioButton(this)),
      clubOnly_(new QRadioButton(this)),
      sameBirth_(new QCheckBox(Utf8(ui::kDuplicatesSameBirth), this)),
      model_(new CRowTableModel(Headers(), this)),
      table_(MakeRowTable(this, model_, QStringLiteral("duplicateList"), false)),
      deleteFirst_(new QPushButton(Utf8(ui::kBtnDeletePlayer1), this)),
      deleteSecond_(new QPushButton(Utf8(ui::kBtnDeletePlayer2), this)),
      save_(new QPushButton(Utf8(ui::kBtnSaveList), this)),
      print_(new QPushButton(Utf8(ui::kBtnPrint), this)) {
    setObjectName(QStringLiteral("DlgDuplicatePlayers"));
    setWindowTitle(Utf8(ui::kDuplicatesListTitle));
    all_->setObjectName(QStringLiteral("allPairs"));
    countryOnly_->setObjectName(QStringLiteral("countryPairs"));
    clubOnly_->setObjectName(QStringLiteral("clubPairs"));
    sameBirth_->setObjectName(QStringLiteral("sameBirth"));
    deleteFirst_->setObjectName(QStringLiteral("deletePlayer1"));
    deleteSecond_->setObjectName(QStringLiteral("deletePlayer2"));
    save_->setObjectName(QStringLiteral("saveList"));
    print_->setObjectName(QStringLiteral("printList"));
    model_->SetSorter([this](int column, Qt::SortOrder order) { Sort(column, order); });

    const CWorld& world = document_.World();
    all_->setChecked(true);
    // The country option is offered only for a valid country index. Its label is kDuplicatesOnly
    // formatted with the country name, converted from Cp1252.
    if (IsCountryIndex(country_)) {
        countryOnly_->setText(Utf8(FormatText(
            ui::kDuplicatesOnly,
            Cp1252ToUtf8(world.Country(country_).names[static_cast<size_t>(language_)]))));
    } else {
        countryOnly_->hide();
    }
    const CClub* chosenClub = world.FindClub(club_);
    // An unknown club or a national team sets club_ to 0 and hides the club option, so the club
    // scope cannot be chosen with such a club.
    if (chosenClub != nullptr && !chosenClub->IsNationalTeam()) {
        clubOnly_->setText(
            Utf8(FormatText(ui::kDuplicatesOnly, Cp1252ToUtf8(chosenClub->Name(language_)))));
    } else {
        club_ = 0;
        clubOnly_->hide();
    }

    auto* options = new QGroupBox(this);
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(all_);
    optionLayout->addWidget(countryOnly_);
    optionLayout->addWidget(clubOnly_);
    optionLayout->addWidget(sameBirth_);
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {deleteFirst_, deleteSecond_, save_, print_}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    commands->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    resize(900, 560);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QRadioButton* option : {all_, countryOnly_, clubOnly_}) {
        // toggled fires for the button turning off and for the one turning on. Reacting only to
        // the one turning on rebuilds once per switch.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                Rebuild();
            }
        });
    }
    // The birth-date check rebuilds in both states.
    connect(sameBirth_, &QCheckBox::toggled, this, &DlgDuplicatePlayers::Rebuild);
    connect(deleteFirst_, &QPushButton::clicked, this, [this] { DeleteEntry(false); });
    connect(deleteSecond_, &QPushButton::clicked, this, [this] { DeleteEntry(true); });
    connect(save_, &QPushButton::clicked, this, &DlgDuplicatePlayers::OnSave);
    connect(print_, &QPushButton::clicked, this, &DlgDuplicatePlayers::OnPrint);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgDuplicatePlayers::UpdateButtons);
    document_.AddListener(this);
    Rebuild();
}

DlgDuplicatePlayers::~DlgDuplicatePlayers() {
    document_.RemoveListener(this);
}

SDuplicateFilter DlgDuplicatePlayers::Filter() const {
    SDuplicateFilter filter;
    if (countryOnly_->isChecked()) {
        filter.scope = EDuplicateScope::kCountry;
        filter.country = country_;
    } else if (clubOnly_->isChecked()) {
        filter.scope = EDuplicateScope::kClub;
        filter.club = club_;
    }
    filter.sameBirthDate = sameBirth_->isChecked();
    return filter;
}

void DlgDuplicatePlayers::Rebuild() {
    // The same row stays selected (the pair after a removed one, or the one before at the end).
    const int row = CurrentRow(table_);
    // The pairs are recomputed in full from the world, then the current sort is applied again.
    pairs_ = FindDuplicates(document_.World(), Filter());
    Order();
    ShowPairs();
    if (row >= 0 && !pairs_.empty()) {
        // Clamped to the last pair. For example, if row 9 of 10 pairs was current and one pair is
        // removed, row 8 is selected.
        SelectRows(table_, {std::min(row, static_cast<int>(pairs_.size()) - 1)});
    }
    UpdateButtons();
}

void DlgDuplicatePlayers::Sort(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    // The current pair is kept by value and found again after reordering. Reordering keeps the
    // same set of pairs, so it is found.
    std::optional<SDuplicatePair> current;
    if (const int row = CurrentRow(table_); row >= 0 && row < static_cast<int>(pairs_.size())) {
        current = pairs_[static_cast<size_t>(row)];
    }
    Order();
    ShowPairs();
    if (current) {
        const auto found = std::find(pairs_.begin(), pairs_.end(), *current);
        SelectRows(table_, {static_cast<int>(found - pairs_.begin())});
    }
    UpdateButtons();
}

void DlgDuplicatePlayers::Order() {
    if (sortColumn_ < 0) {
        return;
    }
    const CWorld& world = document_.World();
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Columns: the name, then club, birth date and position of each person.
    const bool second = sortColumn_ >= 4;
    const int field = sortColumn_ == 0 ? 0 : (sortColumn_ - 1) % 3 + 1;
    auto entryOf = [second](const SDuplicatePair& pair) {
        return second ? pair.second : pair.first;
    };
    if (field == 1) {
        // The club column sorts by the club's name in this language, as a byte-wise string
        // comparison.
        std::stable_sort(pairs_.begin(), pairs_.end(), [&](const auto& a, const auto& b) {
            const std::string x = ClubName(world, entryOf(a).club, language_);
            const std::string y = ClubName(world, entryOf(b).club, language_);
            return descending ? y < x : x < y;
        });
        return;
    }
    // The name column (field 0) sorts by the first entry's surname.
    const EPersonOrder order = field == 0   ? EPersonOrder::kSurname
                               : field == 2 ? EPersonOrder::kBirthDate
                                            : EPersonOrder::kRole;
    SortRowsByPerson(pairs_, order, descending, [&](const SDuplicatePair& pair) {
        return static_cast<const CPlayer*>(world.FindPerson(entryOf(pair).person));
    });
}

void DlgDuplicatePlayers::ShowPairs() {
    const CWorld& world = document_.World();
    model_->Reset(static_cast<int>(pairs_.size()), [this, &world](int row, int column) {
        const auto cells = DuplicateCells(world, pairs_[static_cast<size_t>(row)], language_);
        // Columns past the cells DuplicateCells returns stay empty.
        return column < static_cast<int>(cells.size())
                   ? FromRecord(cells[static_cast<size_t>(column)])
                   : QString();
    });
}

void DlgDuplicatePlayers::UpdateButtons() {
    // The delete buttons need a current row and a selection. Save and print need only a non-empty
    // list.
    const bool selected = CurrentRow(table_) >= 0 && !SelectedRows(table_).empty();
    deleteFirst_->setEnabled(selected);
    deleteSecond_->setEnabled(selected);
    save_->setEnabled(!pairs_.empty());
    print_->setEnabled(!pairs_.empty());
}

void DlgDuplicatePlayers::DeleteEntry(bool second) {
    const int row = CurrentRow(table_);
    if (row < 0 || row >= static_cast<int>(pairs_.size())) {
        return;
    }
    const SDuplicatePair& pair = pairs_[static_cast<size_t>(row)];
    // The result of Push is not checked here. The list changes only through the document's change
    // notice.
    document_.Push(RemoveDuplicateEntryCommand(second ? pair.second : pair.first));
}

void DlgDuplicatePlayers::OnSave() {
    const auto choice = prompts_.ChooseListFile(this);
    // A cancelled file choice writes nothing.
    if (!choice) {
        return;
    }
    const SListTable table = DuplicateTable(document_.World(), pairs_, language_);
    // A failed write is reported with the file's path. The pairs are written in the order shown.
    if (!WriteListFile(choice->path, table, choice->form)) {
        ui_.Message(FormatText(ui::kListNotWritten, choice->path.string()));
    }
}

void DlgDuplicatePlayers::OnPrint() {
    prompts_.PrintList(this, DuplicateTable(document_.World(), pairs_, language_));
}

void DlgDuplicatePlayers::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // An empty change set leaves the table and its selection as they are.
    if (!changes.Empty()) {
        Rebuild();
    }
}

void DlgDuplicatePlayers::SetPersonOpener(OpenPersonLink open) {
    // The surname column and the first player's columns name the first entry, the others the
    // second.
    OpenPersonOnDoubleClick(
        table_,
        [this](int row, int column) {
            if (row < 0 || size_t(row) >= pairs_.size()) {
                return PersonId{0};
            }
            const SDuplicatePair& pair = pairs_[size_t(row)];
            // For example, a double click in column 4 (the second entry's club) opens the second
            // entry, and a double click in column 2 opens the first.
            return column <= 3 ? pair.first.person : pair.second.person;
        },
        std::move(open));
}

}  // namespace kadrex
