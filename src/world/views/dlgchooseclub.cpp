/*
 * A club chooser. A combo lists the countries that have ordinary clubs, sorted by name without
 * regard to case. A list shows the selected country's clubs, except national teams, and is
 * refilled on every country change. Chosen combines the selected club's id with the second-team
 * bit taken from the radio buttons. OK closes the dialog only while a club is selected; a
 * double-click accepts at once.
 */
#include "world/views/dlgchooseclub.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Item data role that holds a club's ClubId.
constexpr int kRefRole = Qt::UserRole;

// A country is offered only when OrdinaryClubCount() is above zero.
bool HasOrdinaryClub(const CCountry& country) {
    return country.OrdinaryClubCount() > 0;
}

}  // namespace

DlgChooseClub::DlgChooseClub(const CWorld& world, int language, int country, QWidget* parent)
    : QDialog(parent),
      world_(world),
      language_(language),
      countries_(new QComboBox(this)),
      clubs_(new QListWidget(this)),
      firstTeam_(new QRadioButton(Utf8(ui::kFirstTeam), this)),
      secondTeam_(new QRadioButton(Utf8(ui::kSecondTeam), this)) {
    setObjectName(QStringLiteral("DlgChooseClub"));
    setWindowTitle(Utf8(ui::kChooseClubTitle));
    countries_->setObjectName(QStringLiteral("countryChoice"));
    clubs_->setObjectName(QStringLiteral("clubList"));
    firstTeam_->setChecked(true);

    // The countries that have clubs, by name.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> names;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (HasOrdinaryClub(world.Country(n))) {
            const auto& name = world.Country(n).names[static_cast<size_t>(language)];
            // A country with no name in this language is listed by its number, for example "42".
            names.emplace_back(name.empty() ? QString::number(n) : FromRecord(name), n);
        }
    }
    // The stable sort keeps countries with equal names, ignoring case, in ascending number order,
    // as the loop added them.
    std::stable_sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, number] : names) {
        countries_->addItem(name, number);
    }
    // When `country` is not in the list, the first entry is taken. If the combo is empty,
    // FillClubs later leaves the club list empty, unless 0 counts as a country index.
    const int start = countries_->findData(country);
    countries_->setCurrentIndex(start >= 0 ? start : 0);

    auto* teams = new QHBoxLayout;
    teams->addWidget(firstTeam_);
    teams->addWidget(secondTeam_);
    teams->addStretch();
    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kColCountry), countries_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(clubs_, 1);
    layout->addLayout(teams);
    layout->addWidget(buttons);
    resize(360, 460);

    // Connected after the combo is filled, so adding items triggers no refill; the first fill is
    // the explicit call at the end.
    connect(countries_, &QComboBox::currentIndexChanged, this, &DlgChooseClub::FillClubs);
    connect(clubs_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Pressing OK with no club selected leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Chosen()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FillClubs();
}

void DlgChooseClub::FillClubs() {
    clubs_->clear();
    const int country = countries_->currentData().toInt();
    if (!IsCountryIndex(country)) {
        return;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, ClubId>> names;
    for (const auto& [id, club] : world_.Country(country).Clubs()) {
        // National teams are never offered.
        if (!club->IsNationalTeam()) {
            names.emplace_back(FromRecord(club->Name(language_)), id);
        }
    }
    std::stable_sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, id] : names) {
        auto* item = new QListWidgetItem(name, clubs_);
        // The id is stored as qulonglong, and Chosen reads it back with toULongLong.
        item->setData(kRefRole, static_cast<qulonglong>(id));
    }
    // The first club is preselected, so OK works at once.
    if (clubs_->count() > 0) {
        clubs_->setCurrentRow(0);
    }
}

std::optional<ClubRef> DlgChooseClub::Chosen() const {
    const QListWidgetItem* item = clubs_->currentItem();
    if (item == nullptr) {
        return std::nullopt;
    }
    ClubRef club = static_cast<ClubRef>(item->data(kRefRole).toULongLong());
    if (secondTeam_->isChecked()) {
        // The second-team bit is ORed onto the plain club id.
        club |= kSecondTeamBit;
    }
    return club;
}

}  // namespace kadrex
