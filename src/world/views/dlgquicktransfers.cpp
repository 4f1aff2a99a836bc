/*
 * Moves players one at a time from the clubs of one country to a club chosen with a free shirt
 * number. The left side lists the non-staff squad members of the chosen country's clubs, national
 * teams left out; the right side lists the clubs of a destination country, and the current club
 * fills the free numbers. UpdateCommands enables Transfer only when a player, a destination club
 * and a number are all chosen. OnTransfer pushes one FastTransferCommand, and the change comes
 * back through RecordsChanged, which rebuilds the players and the numbers.
 */
#include "world/views/dlgquicktransfers.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/uitexts.h"
#include "editing/squadcommands.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/country.h"
#include "world/peoplelists.h"
#include "world/personnames.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/views/rowtablemodel.h"
#include "world/views/tablehelpers.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Item data role holding a club id in the destination list.
constexpr int kRefRole = Qt::UserRole;
enum EColumn { kPlayerClub, kPosition };

// The countries with clubs, by name, into `box`.
void FillCountries(QComboBox* box, const CWorld& world, int language) {
    // Names are ordered case-insensitively by the locale's collation.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> names;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // Only countries with ordinary clubs are offered; an empty name falls back to the country
        // number so no entry is blank, and the number is stored as item data for findData.
        if (world.Country(n).OrdinaryClubCount() > 0) {
            const std::string& name = world.Country(n).names[static_cast<size_t>(language)];
            names.emplace_back(name.empty() ? QString::number(n) : FromRecord(name), n);
        }
    }
    // Stable, so equal names keep the order of their country numbers.
    std::stable_sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, number] : names) {
        box->addItem(name, number);
    }
}

}  // namespace

DlgQuickTransfers::DlgQuickTransfers(CDocument& document, int language, int country,
                                     QWidget* parent)
    : QDialog(parent),
      document_(document),
      language_(language),
      countries_(new QComboBox(this)),
      model_(new CRowTableModel({Utf8(ui::kColPlayerClub), Utf8(ui::kColPosition)}, this)),
      table_(MakeRowTable(this, model_, QStringLiteral("playerList"), false)),
      newCountries_(new QComboBox(this)),
      newClubs_(new QListWidget(this)),
      current_(new QLabel(this)),
      available_(new QComboBox(this)),
      transfer_(new QPushButton(Utf8(ui::kBtnTransfer), this)) {
    setObjectName(QStringLiteral("DlgQuickTransfers"));
    setWindowTitle(Utf8(ui::kQuickTransfersTitle));
    countries_->setObjectName(QStringLiteral("countryChoice"));
    newCountries_->setObjectName(QStringLiteral("newCountryChoice"));
    newClubs_->setObjectName(QStringLiteral("newClubList"));
    current_->setObjectName(QStringLiteral("currentNumber"));
    available_->setObjectName(QStringLiteral("availableNumbers"));
    transfer_->setObjectName(QStringLiteral("transfer"));
    transfer_->setAutoDefault(false);
    model_->SetSorter([this](int column, Qt::SortOrder order) { Sort(column, order); });

    const CWorld& world = document_.World();
    FillCountries(countries_, world, language_);
    FillCountries(newCountries_, world, language_);
    // Both sides open on `country`; when it is not offered (no ordinary clubs) they open on the
    // first entry.
    const int start = countries_->findData(country);
    countries_->setCurrentIndex(start >= 0 ? start : 0);
    newCountries_->setCurrentIndex(start >= 0 ? start : 0);

    auto* from = new QVBoxLayout;
    auto* fromForm = new QFormLayout;
    fromForm->addRow(Utf8(ui::kColCountry), countries_);
    from->addLayout(fromForm);
    from->addWidget(table_, 1);
    auto* to = new QVBoxLayout;
    auto* toForm = new QFormLayout;
    toForm->addRow(Utf8(ui::kColNewCountry), newCountries_);
    to->addLayout(toForm);
    to->addWidget(new QLabel(Utf8(ui::kColNewClub), this));
    to->addWidget(newClubs_, 1);
    auto* numbers = new QGroupBox(Utf8(ui::kShirtNumberGroup), this);
    auto* numberForm = new QFormLayout(numbers);
    numberForm->addRow(Utf8(ui::kShirtCurrent), current_);
    numberForm->addRow(Utf8(ui::kShirtAvailable), available_);
    to->addWidget(numbers);
    to->addWidget(transfer_);
    auto* sides = new QHBoxLayout;
    sides->addLayout(from, 3);
    sides->addLayout(to, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addWidget(buttons);
    resize(860, 560);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the indices are set, so those setCurrentIndex calls trigger nothing;
    // the two fills run explicitly at the end.
    connect(countries_, &QComboBox::currentIndexChanged, this, &DlgQuickTransfers::FillPlayers);
    connect(newCountries_, &QComboBox::currentIndexChanged, this, &DlgQuickTransfers::FillNewClubs);
    connect(newClubs_, &QListWidget::currentRowChanged, this, &DlgQuickTransfers::FillNumbers);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgQuickTransfers::UpdateCommands);
    connect(available_, &QComboBox::currentIndexChanged, this, &DlgQuickTransfers::UpdateCommands);
    connect(transfer_, &QPushButton::clicked, this, &DlgQuickTransfers::OnTransfer);
    document_.AddListener(this);
    FillPlayers();
    FillNewClubs();
}

DlgQuickTransfers::~DlgQuickTransfers() {
    document_.RemoveListener(this);
}

PersonId DlgQuickTransfers::SelectedPerson() const {
    const int row = CurrentRow(table_);
    // Same rule as the search dialog: a current row inside rows_ and a non-empty selection.
    return row >= 0 && row < static_cast<int>(rows_.size()) && !SelectedRows(table_).empty()
               ? rows_[static_cast<size_t>(row)].person
               : 0;
}

ClubId DlgQuickTransfers::Destination() const {
    const QListWidgetItem* item = newClubs_->currentItem();
    // 0 when no destination club is current.
    return item != nullptr ? static_cast<ClubId>(item->data(kRefRole).toULongLong()) : 0;
}

void DlgQuickTransfers::FillPlayers() {
    const CWorld& world = document_.World();
    rows_.clear();
    const int country = countries_->currentData().toInt();
    // An empty combo gives invalid data, which toInt turns into 0; the country is used only when
    // IsCountryIndex accepts it.
    if (IsCountryIndex(country)) {
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            if (club->IsNationalTeam()) {
                continue;
            }
            for (PersonId person : club->squad.Ids()) {
                const CPlayer* found = world.FindPerson(person);
                // Staff and ids without a person record are left out.
                if (found != nullptr && !found->IsStaff()) {
                    rows_.push_back({person, id});
                }
            }
        }
    }
    // A rebuilt list keeps the sort last chosen from the header.
    Order();
    ShowRows();
}

void DlgQuickTransfers::Sort(int column, Qt::SortOrder order) {
    const PersonId selected = SelectedPerson();
    sortColumn_ = column;
    sortOrder_ = order;
    Order();
    ShowRows();
    // After a sort the same person is reselected when he is still listed.
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [selected](const SRow& row) { return row.person == selected; });
    if (selected != 0 && found != rows_.end()) {
        SelectRows(table_, {static_cast<int>(found - rows_.begin())});
    }
}

void DlgQuickTransfers::Order() {
    if (sortColumn_ < 0) {
        return;
    }
    const CWorld& world = document_.World();
    // Only two columns: position sorts by role, player/club by display name.
    SortRowsByPerson(rows_,
                     sortColumn_ == kPosition ? EPersonOrder::kRole : EPersonOrder::kDisplayName,
                     sortOrder_ == Qt::DescendingOrder,
                     [&world](const SRow& row) { return world.FindPerson(row.person); });
}

void DlgQuickTransfers::ShowRows() {
    const CWorld& world = document_.World();
    model_->Reset(static_cast<int>(rows_.size()), [this, &world](int row, int column) {
        const SRow& r = rows_[static_cast<size_t>(row)];
        const CPlayer* person = world.FindPerson(r.person);
        if (column == kPosition) {
            // A missing person shows the name of position 0.
            return FromRecord(PositionName(person != nullptr ? person->MainPosition() : 0));
        }
        // The cell reads "name (club)".
        return FromRecord(DisplayName(person) + " (" + ClubName(world, r.club, language_) + ")");
    });
    UpdateCommands();
}

void DlgQuickTransfers::FillNewClubs() {
    const CWorld& world = document_.World();
    // The destination is kept across a refill: the same club id becomes current again when it is
    // in the new country.
    const ClubId kept = Destination();
    newClubs_->clear();
    const int country = newCountries_->currentData().toInt();
    if (IsCountryIndex(country)) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QString, ClubId>> names;
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            if (!club->IsNationalTeam()) {
                names.emplace_back(FromRecord(club->Name(language_)), id);
            }
        }
        std::stable_sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
            return collator.compare(a.first, b.first) < 0;
        });
        for (const auto& [name, id] : names) {
            // Constructing the item with the list as parent appends it.
            auto* item = new QListWidgetItem(name, newClubs_);
            item->setData(kRefRole, static_cast<qulonglong>(id));
            if (id == kept) {
                newClubs_->setCurrentItem(item);
            }
        }
    }
    // The numbers are always recomputed, also when no club is current.
    FillNumbers();
}

void DlgQuickTransfers::FillNumbers() {
    // The number chosen before is kept when it is still free.
    const int kept = available_->currentData().toInt();
    // Clearing and refilling must not run UpdateCommands for every item; it runs once at the end.
    const QSignalBlocker block(available_);
    available_->clear();
    for (int number : AvailableShirtNumbers(document_.World(), Destination())) {
        available_->addItem(QString::number(number), number);
    }
    const int index = available_->findData(kept);
    // Example: 14 was chosen but is no longer free, so the first free number is chosen; with no
    // free numbers the index is -1 and Transfer stays disabled.
    available_->setCurrentIndex(index >= 0 ? index : (available_->count() > 0 ? 0 : -1));
    UpdateCommands();
}

void DlgQuickTransfers::UpdateCommands() {
    const CPlayer* person = document_.World().FindPerson(SelectedPerson());
    // The first of the player's shirt numbers is shown as his current one.
    current_->setText(person != nullptr ? QString::number(person->shirtNumbers[0]) : QString());
    transfer_->setEnabled(person != nullptr && Destination() != 0 &&
                          available_->currentIndex() >= 0);
}

void DlgQuickTransfers::OnTransfer() {
    const PersonId person = SelectedPerson();
    const ClubId destination = Destination();
    const int number = available_->currentData().toInt();
    // An empty number combo gives invalid data, read as 0 here.
    if (person == 0 || destination == 0 || number <= 0) {
        return;
    }
    // The row is read before Push, because Push rebuilds rows_ through RecordsChanged.
    const int row = CurrentRow(table_);
    document_.Push(FastTransferCommand(document_.World(), countries_->currentData().toInt(), person,
                                       destination, static_cast<uint8_t>(number)));
    // The lists were rebuilt by the change; the next player is selected.
    if (!rows_.empty()) {
        // Example: row 5 of 6 was transferred out of the country, leaving 5 rows; min(5, 4)
        // selects row 4.
        SelectRows(table_, {std::min(row, static_cast<int>(rows_.size()) - 1)});
    }
}

void DlgQuickTransfers::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    if (changes.Empty()) {
        return;
    }
    // A transfer within the country keeps the player in the list: he stays selected.
    const PersonId selected = SelectedPerson();
    FillPlayers();
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [selected](const SRow& row) { return row.person == selected; });
    if (selected != 0 && found != rows_.end()) {
        SelectRows(table_, {static_cast<int>(found - rows_.begin())});
    }
    // The destination's free numbers may have changed with the edit.
    FillNumbers();
}

void DlgQuickTransfers::SetPersonOpener(OpenPersonLink open) {
    OpenPersonOnDoubleClick(
        table_,
        [this](int row, int) {
            // A double-clicked row maps to its person; a row outside rows_ gives 0.
            return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].person : PersonId{0};
        },
        std::move(open));
}

}  // namespace kadrex
