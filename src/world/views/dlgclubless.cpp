/*
 * Shows the world's players without a club in a sortable table and turns the selected rows into
 * one transfer or delete edit of the document. Rebuild is the single refresh path: it copies the
 * world's clubless list into rows_, reorders it by the chosen column, resets the model and selects
 * again the persons who were selected before. A header click reaches Rebuild through Sort, and any
 * non-empty change of the document reaches it through RecordsChanged, so the table follows edits
 * made here or anywhere else. The listener is added in the constructor and removed in the
 * destructor.
 */
#include "world/views/dlgclubless.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/uitexts.h"
#include "editing/squadcommands.h"
#include "shell/views/qtext.h"
#include "world/peoplelists.h"
#include "world/personnames.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/views/peopleprompts.h"
#include "world/views/rowtablemodel.h"
#include "world/views/tablehelpers.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The values are the column indices, in the order of the headers given to the model in the
// constructor.
enum EColumn { kPlayer, kFirstName, kSurname, kPosition, kStrength, kBirthDate, kNationality };

// Indexed by EColumn from kPlayer to kBirthDate. kNationality has no entry and is sorted apart in
// Order, so it must stay the last column.
constexpr EPersonOrder kColumnOrders[] = {
    EPersonOrder::kDisplayName, EPersonOrder::kFirstName, EPersonOrder::kSurname,
    EPersonOrder::kRole,        EPersonOrder::kStrength,  EPersonOrder::kBirthDate,
};

}  // namespace

DlgClubless::DlgClubless(CDocument& document, CPeoplePrompts& prompts, int language, int country,
                         QWidget* parent)
    : QDialog(parent),
      document_(document),
      prompts_(prompts),
      language_(language),
      country_(country),
      model_(
          new CRowTableModel({Utf8(ui::kColPlayer), Utf8(ui::kColFirstName), Utf8(ui::kColSurname),
                              Utf8(ui::kColPosition), Utf8(ui::kColStrength),
                              Utf8(ui::kColBirthDate), Utf8(ui::kColCountry)},
                             this)),
      table_(MakeRowTable(this, model_, QStringLiteral("clublessList"), true)),
      transfer_(new QPushButton(Utf8(ui::kBtnTransferToClub), this)),
      delete_(new QPushButton(Utf8(ui::kBtnDelete), this)) {
    setObjectName(QStringLiteral("DlgClubless"));
    setWindowTitle(Utf8(ui::kClublessTitle));
    transfer_->setObjectName(QStringLiteral("transferToClub"));
    delete_->setObjectName(QStringLiteral("deleteClubless"));
    model_->SetNumericColumns({kStrength});
    // Header clicks go to Sort, which reorders rows_ itself and resets the model, instead of the
    // view sorting the model.
    model_->SetSorter([this](int column, Qt::SortOrder order) { Sort(column, order); });

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {transfer_, delete_}) {
        // With autoDefault off, pressing Enter in the dialog cannot trigger a transfer or a
        // deletion.
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    commands->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    resize(760, 520);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(transfer_, &QPushButton::clicked, this, &DlgClubless::OnTransfer);
    connect(delete_, &QPushButton::clicked, this, &DlgClubless::OnDelete);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgClubless::UpdateButtons);
    // Registered before the first Rebuild, so no change made after the list is read is missed.
    document_.AddListener(this);
    Rebuild();
}

DlgClubless::~DlgClubless() {
    document_.RemoveListener(this);
}

void DlgClubless::Rebuild() {
    // The selection is kept as person ids, because the row numbers change once rows_ is reloaded
    // and reordered.
    const std::vector<PersonId> selected = SelectedPersons();
    rows_ = document_.World().clubless;
    Order();
    ShowRows();
    std::vector<int> rows;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Persons who are no longer clubless, for example after a transfer, are not found and drop
        // out of the selection.
        if (std::find(selected.begin(), selected.end(), rows_[i]) != selected.end()) {
            rows.push_back(static_cast<int>(i));
        }
    }
    SelectRows(table_, rows);
    UpdateButtons();
}

void DlgClubless::Sort(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    Rebuild();
}

void DlgClubless::Order() {
    // Until the first header click, sortColumn_ is -1 and the rows keep the order of the world's
    // list.
    if (sortColumn_ < 0) {
        return;
    }
    const CWorld& world = document_.World();
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Nationality sorts by the country number, not by the code shown, and a missing person counts
    // as 0. The stable sort keeps the world's order among equal keys, in both directions.
    if (sortColumn_ == kNationality) {
        std::stable_sort(rows_.begin(), rows_.end(), [&](PersonId a, PersonId b) {
            const CPlayer* x = world.FindPerson(a);
            const CPlayer* y = world.FindPerson(b);
            const int p = x != nullptr ? x->nationality : 0;
            const int q = y != nullptr ? y->nationality : 0;
            return descending ? q < p : p < q;
        });
        return;
    }
    SortRowsByPerson(rows_, kColumnOrders[sortColumn_], descending,
                     [&world](PersonId id) { return world.FindPerson(id); });
}

void DlgClubless::ShowRows() {
    const CWorld& world = document_.World();
    model_->Reset(static_cast<int>(rows_.size()), [this, &world](int row, int column) {
        const CPlayer* person = world.FindPerson(rows_[static_cast<size_t>(row)]);
        // An id with no person still gets a row: DisplayName(nullptr) in the player column and
        // empty cells elsewhere.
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
            case kPosition:
                return FromRecord(PositionName(person->MainPosition()));
            case kStrength:
                return QString::number(MainPositionStrength(*person));
            case kBirthDate:
                return FromRecord(ListDate(person->birthDate));
            case kNationality:
                return FromRecord(CountryCode(world, person->nationality, language_));
            default:
                return QString();
        }
    });
}

std::vector<PersonId> DlgClubless::SelectedPersons() const {
    std::vector<PersonId> persons;
    for (int row : SelectedRows(table_)) {
        // Selected rows past the end of rows_ are skipped rather than indexed.
        if (static_cast<size_t>(row) < rows_.size()) {
            persons.push_back(rows_[static_cast<size_t>(row)]);
        }
    }
    return persons;
}

void DlgClubless::SelectNear(int row) {
    if (!rows_.empty() && row >= 0) {
        // Clamps to the last row. For example, if the first selected row was 4 and only 3 rows
        // remain, row 2 is selected. With no rows left, nothing is selected and UpdateButtons
        // disables both commands.
        SelectRows(table_, {std::min(row, static_cast<int>(rows_.size()) - 1)});
    }
    UpdateButtons();
}

void DlgClubless::OnTransfer() {
    const std::vector<PersonId> persons = SelectedPersons();
    if (persons.empty()) {
        return;
    }
    const auto club = prompts_.ChooseClub(this, document_.World(), language_, country_);
    // A cancelled choice, or a club whose country is not a country index, ends without an edit.
    if (!club || !IsCountryIndex(CountryOf(*club))) {
        return;
    }
    // Read before the push, while the table still shows the selected players.
    const int first = SelectedRows(table_).front();
    if (document_.Push(TransferClublessCommand(persons, *club))) {
        SelectNear(first);
    }
}

void DlgClubless::OnDelete() {
    std::vector<PersonId> persons = SelectedPersons();
    if (persons.empty()) {
        return;
    }
    const int first = SelectedRows(table_).front();
    if (document_.Push(DeleteClublessCommand(persons))) {
        SelectNear(first);
    }
}

void DlgClubless::UpdateButtons() {
    // Both commands are enabled exactly when at least one row is selected.
    const bool selected = !SelectedRows(table_).empty();
    transfer_->setEnabled(selected);
    delete_->setEnabled(selected);
}

void DlgClubless::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    if (!changes.Empty()) {
        Rebuild();
    }
}

void DlgClubless::SetPersonOpener(OpenPersonLink open) {
    OpenPersonOnDoubleClick(
        table_,
        [this](int row, int) {
            // A row outside rows_ gives PersonId 0. The column is ignored, since every column
            // names the same person.
            return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)] : PersonId{0};
        },
        std::move(open));
}

}  // namespace kadrex
