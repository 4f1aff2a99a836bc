/*
 * Lists the national selection of the country chosen in the combo box and lets the user remove
 * players from it as one document edit. Data runs combo box → NationalSelection(world, country) →
 * rows_ → the last header order, if any → the model via ShowRows. Every rebuild and sort first
 * records the selected rows as PersonIds and selects them again afterwards, so the selection
 * follows persons rather than row numbers. Any non-empty document change reruns Rebuild, which
 * also redraws the list after this dialog's own removals.
 */
#include "world/views/dlgnationalselection.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/uitexts.h"
#include "editing/peoplecommands.h"
#include "shell/views/qtext.h"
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

// The order matches the header labels given to the model and the cases in Order and ShowRows.
enum EColumn { kPlayer, kClub, kPosition, kStrength, kAge, kCaps, kTalent };

}  // namespace

DlgNationalSelection::DlgNationalSelection(CDocument& document, int language, int country,
                                           QWidget* parent)
    : QDialog(parent),
      document_(document),
      language_(language),
      countries_(new QComboBox(this)),
      model_(new CRowTableModel(
          {Utf8(ui::kColPlayer), Utf8(ui::kColDuplicateClub), Utf8(ui::kColPosition),
           Utf8(ui::kColStrength), Utf8(ui::kColAge), Utf8(ui::kColCaps), Utf8(ui::kColTalent)},
          this)),
      table_(MakeRowTable(this, model_, QStringLiteral("selectionList"), true)),
      count_(new QLabel(this)),
      remove_(new QPushButton(Utf8(ui::kCmdRemoveFromSelection), this)) {
    setObjectName(QStringLiteral("DlgNationalSelection"));
    setWindowTitle(Utf8(ui::kSelectionTitle));
    countries_->setObjectName(QStringLiteral("countryChoice"));
    count_->setObjectName(QStringLiteral("selectionCount"));
    remove_->setObjectName(QStringLiteral("removeFromSelection"));
    remove_->setAutoDefault(false);
    model_->SetNumericColumns({kStrength, kAge, kCaps});
    // Header clicks come back through Sort, so ordering is done on rows_ and the model only shows
    // rows_ as they stand.
    model_->SetSorter([this](int column, Qt::SortOrder order) { Sort(column, order); });

    // Countries 1..206 by name.
    const CWorld& world = document_.World();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> names;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const std::string& name = world.Country(n).names[static_cast<size_t>(language_)];
        // A country without a name in this language is listed under its number, so every country
        // has an entry.
        names.emplace_back(name.empty() ? QString::number(n) : FromRecord(name), n);
    }
    // Case-insensitive collation; the stable sort keeps equal names in number order, since they
    // were added by number.
    std::stable_sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, number] : names) {
        countries_->addItem(name, number);
    }

    auto* group = new QGroupBox(Utf8(ui::kSelectionGroup), this);
    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kColCountry), countries_);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(Utf8(ui::kSelectionCount), group));
    countRow->addWidget(count_);
    countRow->addStretch();
    countRow->addWidget(remove_);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(table_, 1);
    groupLayout->addLayout(countRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(buttons);
    resize(720, 520);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, &DlgNationalSelection::OnRemove);
    // Connected before SetCountry, so choosing the start country already rebuilds; the explicit
    // Rebuild below covers a country that leaves the current index unchanged or is not in the
    // list.
    connect(countries_, &QComboBox::currentIndexChanged, this, &DlgNationalSelection::Rebuild);
    document_.AddListener(this);
    // A country that findData does not find keeps the first entry of the list.
    SetCountry(country);
    Rebuild();
}

DlgNationalSelection::~DlgNationalSelection() {
    document_.RemoveListener(this);
}

int DlgNationalSelection::Country() const {
    // The item data is the country number.
    return countries_->currentData().toInt();
}

void DlgNationalSelection::SetCountry(int country) {
    const int index = countries_->findData(country);
    if (index >= 0) {
        countries_->setCurrentIndex(index);
    }
}

std::vector<PersonId> DlgNationalSelection::SelectedPersons() const {
    std::vector<PersonId> persons;
    for (int row : SelectedRows(table_)) {
        // Rows beyond rows_ are skipped, so a table briefly longer than rows_ yields no bad index.
        if (static_cast<size_t>(row) < rows_.size()) {
            persons.push_back(rows_[static_cast<size_t>(row)].person);
        }
    }
    return persons;
}

void DlgNationalSelection::Reselect(const std::vector<PersonId>& persons) {
    std::vector<int> rows;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Every row of a listed person is selected again.
        if (std::find(persons.begin(), persons.end(), rows_[i].person) != persons.end()) {
            rows.push_back(static_cast<int>(i));
        }
    }
    SelectRows(table_, rows);
}

void DlgNationalSelection::Rebuild() {
    // Read before rows_ is replaced, since SelectedPersons maps rows through the old rows_.
    const std::vector<PersonId> selected = SelectedPersons();
    rows_ = NationalSelection(document_.World(), Country());
    // sortColumn_ stays -1 until the first header click; after that every rebuild reapplies the
    // last order.
    if (sortColumn_ >= 0) {
        Order(sortColumn_, sortOrder_);
    }
    ShowRows();
    Reselect(selected);
}

void DlgNationalSelection::Sort(int column, Qt::SortOrder order) {
    const std::vector<PersonId> selected = SelectedPersons();
    Order(column, order);
    ShowRows();
    Reselect(selected);
}

void DlgNationalSelection::Order(int column, Qt::SortOrder order) {
    // Remembered so that Rebuild can apply the same order to fresh rows.
    sortColumn_ = column;
    sortOrder_ = order;
    const CWorld& world = document_.World();
    const bool descending = order == Qt::DescendingOrder;
    auto personOf = [&world](const SSelectionRow& row) { return world.FindPerson(row.person); };
    // Sorts stably by a key; descending swaps the arguments instead of reversing, so rows with
    // equal keys keep their current relative order in both directions.
    auto byValue = [&](auto value) {
        std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
            return descending ? value(b) < value(a) : value(a) < value(b);
        });
    };
    switch (column) {
        case kPlayer:
            SortRowsByPerson(rows_, EPersonOrder::kDisplayName, descending, personOf);
            break;
        case kClub:
            byValue([&](const SSelectionRow& r) { return ClubName(world, r.club, language_); });
            break;
        case kPosition:
            SortRowsByPerson(rows_, EPersonOrder::kRole, descending, personOf);
            break;
        case kStrength:
            SortRowsByPerson(rows_, EPersonOrder::kStrength, descending, personOf);
            break;
        // Ascending age is descending birth date, hence the inverted flag.
        case kAge:  // older first is the earlier birth date
            SortRowsByPerson(rows_, EPersonOrder::kBirthDate, !descending, personOf);
            break;
        case kCaps:
            byValue([](const SSelectionRow& r) { return r.caps; });
            break;
        case kTalent:
            byValue([](const SSelectionRow& r) { return r.talent; });
            break;
        default:
            break;
    }
}

void DlgNationalSelection::ShowRows() {
    const CWorld& world = document_.World();
    model_->Reset(static_cast<int>(rows_.size()), [this, &world](int row, int column) {
        const SSelectionRow& r = rows_[static_cast<size_t>(row)];
        const CPlayer* person = world.FindPerson(r.person);
        switch (column) {
            case kPlayer:
                return FromRecord(DisplayName(person));
            case kClub:
                return FromRecord(ClubName(world, r.club, language_));
            case kPosition:
                // A row whose person is not found shows the name of position 0.
                return FromRecord(PositionName(person != nullptr ? person->MainPosition() : 0));
            case kStrength:
                return QString::number(r.strength);
            case kAge:
                return QString::number(r.age);
            case kCaps:
                return QString::number(r.caps);
            case kTalent:
                return FromRecord(TalentName(r.talent));
            default:
                return QString();
        }
    });
    count_->setText(QString::number(rows_.size()));
    // Remove is disabled while the list is empty.
    remove_->setEnabled(!rows_.empty());
}

void DlgNationalSelection::OnRemove() {
    std::vector<PersonId> persons;
    const std::vector<int> selected = SelectedRows(table_);
    // From the last row to the first, as the list is taken apart.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        persons.push_back(rows_[static_cast<size_t>(*it)].person);
    }
    if (persons.empty()) {
        return;
    }
    // Taken before Push, which rebuilds rows_ through RecordsChanged. Example: removing rows 3 and
    // 4 of 10 leaves 8 rows and selects row 3, the former row 5; removing rows 8 and 9 of 10 gives
    // min(8, 7) = 7, the new last row.
    const int next = selected.front();
    document_.Push(RemoveFromSelectionCommand(persons));
    // The list was rebuilt by the change; the row after the removed ones is selected.
    SelectRows(table_, {std::min(next, static_cast<int>(rows_.size()) - 1)});
}

void DlgNationalSelection::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // Any change rebuilds, not only changes to this country's players.
    if (!changes.Empty()) {
        Rebuild();
    }
}

void DlgNationalSelection::SetPersonOpener(OpenPersonLink open) {
    OpenPersonOnDoubleClick(
        table_,
        [this](int row, int) {
            // A row outside rows_ gives PersonId 0.
            return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)].person : PersonId{0};
        },
        std::move(open));
}

}  // namespace kadrex
