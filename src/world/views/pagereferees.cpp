/*
 * Builds the country page listing referees and stadiums, each with new, modify and delete buttons.
 * Fill functions rebuild a list from the country's map, store each entry's number under
 * kNumberRole, clamp the selection and disable New at the per-country maximum. Edits go through
 * document commands. editReferee and editStadium open one entry and return the edited copy or
 * nothing; the constructor sets them to the referee and stadium dialogs.
 */
#include "world/views/pagereferees.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/countryuitexts.h"
#include "editing/countrycommands.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "world/countrylists.h"
#include "world/views/dlgreferee.h"
#include "world/views/dlgstadium.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The item data role holding the referee or stadium number.
constexpr int kNumberRole = Qt::UserRole;

QPushButton* Button(QWidget* parent, std::string_view text, const char* objectName) {
    auto* button = new QPushButton(Utf8(text), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Turning off auto-default keeps the button from becoming the default button of an enclosing
    // dialog.
    button->setAutoDefault(false);
    return button;
}

QListWidget* List(QWidget* parent, const char* objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

}  // namespace

PageReferees::PageReferees(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageReferees"));
    // Runs the referee dialog modally and returns its referee only when accepted; cancelling
    // yields std::nullopt.
    editReferee = [](QWidget* owner, const CReferee& referee) -> std::optional<CReferee> {
        DlgReferee window(referee, owner);
        if (window.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return window.Referee();
    };
    editStadium = [](QWidget* owner, const CStadium& stadium) -> std::optional<CStadium> {
        DlgStadium window(stadium, owner);
        if (window.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return window.Stadium();
    };

    auto* refereeGroup = new QGroupBox(Utf8(ui::kRefereeGroup), this);
    referees_ = List(refereeGroup, "referees");
    newReferee_ = Button(refereeGroup, ui::kBtnNew, "newReferee");
    QPushButton* modifyReferee = Button(refereeGroup, ui::kBtnModify, "modifyReferee");
    QPushButton* deleteReferees = Button(refereeGroup, ui::kBtnDelete, "deleteReferees");
    auto* refereeButtons = new QHBoxLayout;
    refereeButtons->addWidget(newReferee_);
    refereeButtons->addWidget(modifyReferee);
    refereeButtons->addWidget(deleteReferees);
    auto* refereeLayout = new QVBoxLayout(refereeGroup);
    refereeLayout->addWidget(referees_);
    refereeLayout->addLayout(refereeButtons);
    connect(newReferee_, &QPushButton::clicked, this, &PageReferees::NewReferee);
    connect(modifyReferee, &QPushButton::clicked, this, &PageReferees::ModifyReferee);
    connect(deleteReferees, &QPushButton::clicked, this, &PageReferees::DeleteReferees);
    // Activating an item, by double-click or Enter, does the same as Modify.
    connect(referees_, &QListWidget::itemActivated, this, &PageReferees::ModifyReferee);

    auto* stadiumGroup = new QGroupBox(Utf8(ui::kStadiumGroup), this);
    stadiums_ = List(stadiumGroup, "stadiums");
    newStadium_ = Button(stadiumGroup, ui::kBtnStadiumNew, "newStadium");
    QPushButton* modifyStadium = Button(stadiumGroup, ui::kBtnStadiumModify, "modifyStadium");
    QPushButton* deleteStadiums = Button(stadiumGroup, ui::kBtnStadiumDelete, "deleteStadiums");
    auto* stadiumButtons = new QHBoxLayout;
    stadiumButtons->addWidget(newStadium_);
    stadiumButtons->addWidget(modifyStadium);
    stadiumButtons->addWidget(deleteStadiums);
    auto* stadiumLayout = new QVBoxLayout(stadiumGroup);
    stadiumLayout->addWidget(stadiums_);
    stadiumLayout->addLayout(stadiumButtons);
    connect(newStadium_, &QPushButton::clicked, this, &PageReferees::NewStadium);
    connect(modifyStadium, &QPushButton::clicked, this, &PageReferees::ModifyStadium);
    connect(deleteStadiums, &QPushButton::clicked, this, &PageReferees::DeleteStadiums);
    connect(stadiums_, &QListWidget::itemActivated, this, &PageReferees::ModifyStadium);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(refereeGroup);
    layout->addWidget(stadiumGroup);
}

void PageReferees::Refresh() {
    FillReferees(referees_->currentRow());
    FillStadiums(stadiums_->currentRow());
}

void PageReferees::FillReferees(int select) {
    const CCountry& country = Context().World().Country(Context().country);
    referees_->clear();
    for (const auto& [number, referee] : country.referees) {
        // Out-of-range particularity values are clamped, so too large a value shows the last
        // label. This keeps the index inside kParticularities.
        const int kind =
            std::clamp<int>(referee.particularity, 0, CReferee::kParticularityCount - 1);
        auto* item = new QListWidgetItem(
            FromRecord(referee.firstName.str() + " " + referee.surname.str()) +
            QStringLiteral(" (") + Utf8(ui::kParticularities[size_t(kind)]) + QStringLiteral(")"));
        item->setData(kNumberRole, number);
        referees_->addItem(item);
    }
    if (referees_->count() > 0) {
        referees_->setCurrentRow(std::clamp(select, 0, referees_->count() - 1));
    }
    // New is disabled once the country holds kMaxPerCountry referees.
    newReferee_->setEnabled(static_cast<int>(country.referees.size()) < CReferee::kMaxPerCountry);
}

void PageReferees::FillStadiums(int select) {
    const CCountry& country = Context().World().Country(Context().country);
    stadiums_->clear();
    for (const auto& [number, stadium] : country.stadiums) {
        // Each line reads "number. name (city) – total capacity".
        auto* item = new QListWidgetItem(QStringLiteral("%1. ").arg(number) +
                                         FromRecord(stadium.name) + QStringLiteral(" (") +
                                         FromRecord(stadium.city) + QStringLiteral(") \u2013 ") +
                                         QString::number(TotalCapacity(stadium)));
        item->setData(kNumberRole, number);
        stadiums_->addItem(item);
    }
    if (stadiums_->count() > 0) {
        stadiums_->setCurrentRow(std::clamp(select, 0, stadiums_->count() - 1));
    }
    newStadium_->setEnabled(static_cast<int>(country.stadiums.size()) < CStadium::kMaxPerCountry);
}

// Returns only the selected row indexes, sorted ascending, so the numbers collected from them
// follow list order.
std::vector<int> PageReferees::SelectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems()) {
        rows.push_back(list->row(item));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PageReferees::OpenReferee(int number) {
    const CCountry& country = Context().World().Country(Context().country);
    const auto found = country.referees.find(number);
    if (found == country.referees.end()) {
        return;
    }
    // A change command is pushed only when the dialog returns an edited copy. An unknown number
    // opens nothing.
    if (const auto edited = editReferee(this, found->second)) {
        Context().document->Push(ChangeRefereeCommand(Context().country, number, *edited));
    }
}

void PageReferees::NewReferee() {
    int number = 0;
    if (!Context().document->Push(NewRefereeCommand(Context().country, &number))) {
        return;
    }
    const CCountry& country = Context().World().Country(Context().country);
    // Selects the new referee's row, found by its position in the map, before the dialog opens.
    // The list is refilled afterwards so the edited name shows; a cancelled dialog still leaves
    // the new referee in place.
    FillReferees(
        static_cast<int>(std::distance(country.referees.begin(), country.referees.find(number))));
    OpenReferee(number);
    FillReferees(referees_->currentRow());
}

void PageReferees::ModifyReferee() {
    if (const QListWidgetItem* item = referees_->currentItem()) {
        OpenReferee(item->data(kNumberRole).toInt());
        // Refills after the dialog, keeping the current row, so an accepted edit shows in the
        // list.
        FillReferees(referees_->currentRow());
    }
}

void PageReferees::DeleteReferees() {
    const std::vector<int> rows = SelectedRows(referees_);
    std::vector<int> numbers;
    for (int row : rows) {
        numbers.push_back(referees_->item(row)->data(kNumberRole).toInt());
    }
    // The count is taken before the push, as RowAfterRemoval needs the list size from before the
    // removal.
    const int count = referees_->count();
    if (!numbers.empty() &&
        Context().document->Push(DeleteRefereesCommand(Context().country, numbers))) {
        FillReferees(RowAfterRemoval(count, rows));
    }
}

// Stadiums are keyed by unsigned numbers, so the number is read with toUInt.
void PageReferees::OpenStadium(uint32_t number) {
    const CCountry& country = Context().World().Country(Context().country);
    const auto found = country.stadiums.find(number);
    if (found == country.stadiums.end()) {
        return;
    }
    if (const auto edited = editStadium(this, found->second)) {
        Context().document->Push(ChangeStadiumCommand(Context().country, number, *edited));
    }
}

void PageReferees::NewStadium() {
    uint32_t number = 0;
    if (!Context().document->Push(NewStadiumCommand(Context().country, &number))) {
        return;
    }
    const CCountry& country = Context().World().Country(Context().country);
    // As for referees: select the new row, open it, then refill so the accepted edit shows.
    FillStadiums(
        static_cast<int>(std::distance(country.stadiums.begin(), country.stadiums.find(number))));
    OpenStadium(number);
    FillStadiums(stadiums_->currentRow());
}

void PageReferees::ModifyStadium() {
    if (const QListWidgetItem* item = stadiums_->currentItem()) {
        OpenStadium(item->data(kNumberRole).toUInt());
        FillStadiums(stadiums_->currentRow());
    }
}

void PageReferees::DeleteStadiums() {
    const std::vector<int> rows = SelectedRows(stadiums_);
    std::vector<uint32_t> numbers;
    for (int row : rows) {
        numbers.push_back(stadiums_->item(row)->data(kNumberRole).toUInt());
    }
    const int count = stadiums_->count();
    // Unlike the referee command, the stadium delete command also receives the world.
    if (!numbers.empty() && Context().document->Push(DeleteStadiumsCommand(
                                Context().World(), Context().country, numbers))) {
        FillStadiums(RowAfterRemoval(count, rows));
    }
}

}  // namespace kadrex
