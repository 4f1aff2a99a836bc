/*
 * Lets the user choose a club in two steps: a combo of countries that have ordinary clubs, then a
 * list of that country's clubs without national teams. FillClubs rebuilds the list whenever the
 * country changes. result_ starts at the given club and follows the list's current item, so it
 * changes only when the user picks a club. Double-click or OK accepts. The caller reads Result
 * after exec.
 */
#include "competitions/views/dlgclubpicker.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/competitiontexts.h"
#include "base/uitexts.h"
#include "competitions/continentalsettings.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

DlgClubPicker::DlgClubPicker(const CWorld& world, int language, ClubRef current, QWidget* parent)
    : QDialog(parent),
      world_(world),
      language_(language),
      countries_(new QComboBox(this)),
      clubs_(new QListWidget(this)),
      result_(current) {
    setObjectName(QStringLiteral("DlgClubPicker"));
    setWindowTitle(Utf8(ui::kClubPickerTitle));
    countries_->setObjectName(QStringLiteral("clubCountry"));
    clubs_->setObjectName(QStringLiteral("clubList"));

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> countries;
    // Only countries with at least one ordinary club are offered. They are sorted by name with
    // case-insensitive collation.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (world.Country(n).OrdinaryClubCount() > 0) {
            countries.emplace_back(
                FromRecord(world.Country(n).names[static_cast<size_t>(language)]), n);
        }
    }
    std::stable_sort(countries.begin(), countries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, n] : countries) {
        countries_->addItem(name, n);
    }
    // If the given club's country is not offered, the first entry is selected instead.
    const int given = countries_->findData(CountryOf(current));
    countries_->setCurrentIndex(given >= 0 ? given : 0);
    // setCurrentIndex above ran before the signal was connected, so the first fill is called
    // explicitly.
    FillClubs();
    connect(countries_, &QComboBox::currentIndexChanged, this, &DlgClubPicker::FillClubs);
    // clear() in FillClubs reports a null current item. Skipping null keeps the last chosen club
    // across country changes.
    connect(clubs_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr) {
            result_ = item->data(Qt::UserRole).toUInt();
        }
    });
    connect(clubs_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kPickerCountry), countries_);
    form->addRow(Utf8(ui::kPickerClub), clubs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    resize(420, 520);
}

void DlgClubPicker::FillClubs() {
    // When the combo is empty or its data is not a country index, the club list stays empty.
    const int country = countries_->currentData().toInt();
    clubs_->clear();
    if (!IsCountryIndex(country)) {
        return;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, ClubRef>> clubs;
    for (const auto& [id, club] : world_.Country(country).Clubs()) {
        // National teams are left out. Clubs are named by their reference name in the picker's
        // language.
        if (!club->IsNationalTeam()) {
            clubs.emplace_back(FromRecord(ClubReferenceName(world_, id, language_)), id);
        }
    }
    std::stable_sort(clubs.begin(), clubs.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, id] : clubs) {
        auto* item = new QListWidgetItem(name, clubs_);
        item->setData(Qt::UserRole, id);
        // When the chosen club belongs to this country it becomes current again, so going back to
        // its country selects it once more.
        if (id == result_) {
            clubs_->setCurrentItem(item);
        }
    }
}

}  // namespace kadrex
