/*
 * A club chooser that can also start from a given selection. Its countries are those with any
 * club, plus the starting country, sorted with locale-aware comparison. It lists every club of the
 * current country and can show first-team and second-team radios. OK is enabled only while a club
 * row is current, and Chosen returns 0 when none is.
 */
#include "world/views/dlgclubchooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Fills `combo` with the countries 1..206 that have clubs, by name; `country` selected.
void FillCountries(QComboBox* combo, const CWorld& world, int language, int country) {
    // `n == country` keeps the starting country even without clubs, so the combo can open on it.
    std::vector<std::pair<QString, int>> entries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (world.Country(n).ClubCount() > 0 || n == country) {
            entries.emplace_back(FromRecord(world.Country(n).names[size_t(language)]), n);
        }
    }
    // std::sort is not stable, so countries with equal names may come in any order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [name, n] : entries) {
        combo->addItem(name, n);
    }
    // findData returns -1 when `country` is absent; the max turns that into the first entry.
    combo->setCurrentIndex(std::max(0, combo->findData(country)));
}

}  // namespace

DlgClubChooser::DlgClubChooser(const CWorld& world, int language, int country, ClubRef selected,
                               bool withTeams, QWidget* parent)
    : QDialog(parent),
      world_(world),
      language_(language >= 0 && language < kLanguageCount ? language : 0),
      countries_(new QComboBox(this)),
      clubs_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgClubChooser"));
    setWindowTitle(Utf8(ui::kChooseClubTitle));
    countries_->setObjectName(QStringLiteral("countries"));
    clubs_->setObjectName(QStringLiteral("clubs"));
    FillCountries(countries_, world, language_, country);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(countries_);
    layout->addWidget(clubs_, 1);
    if (withTeams) {
        firstTeam_ = new QRadioButton(Utf8(ui::kSquadFirstTeam), this);
        secondTeam_ = new QRadioButton(Utf8(ui::kSquadSecondTeam), this);
        secondTeam_->setObjectName(QStringLiteral("secondTeam"));
        // The radios start from the second-team bit of `selected`.
        firstTeam_->setChecked(!IsSecondTeam(selected));
        secondTeam_->setChecked(IsSecondTeam(selected));
        auto* teams = new QHBoxLayout;
        teams->addWidget(firstTeam_);
        teams->addWidget(secondTeam_);
        teams->addStretch(1);
        layout->addLayout(teams);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    resize(380, 460);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A country change refills the list with reference 0 instead of the earlier selection.
    connect(countries_, &QComboBox::currentIndexChanged, this, [this] { FillClubs(0); });
    connect(clubs_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Keeps OK in step with whether a row is current, including the -1 emitted when the list is
    // cleared.
    connect(clubs_, &QListWidget::currentRowChanged, this,
            [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    FillClubs(selected);
    // Set once explicitly, because the initial fill may select nothing and so never emit
    // currentRowChanged.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(clubs_->currentRow() >= 0);
    clubs_->setFocus();
}

void DlgClubChooser::FillClubs(ClubRef selected) {
    clubs_->clear();
    const int country = countries_->currentData().toInt();
    // Without a valid country, the list stays empty and OK is disabled.
    if (!IsCountryIndex(country)) {
        return;
    }
    std::vector<std::pair<QString, ClubId>> entries;
    for (const auto& [id, club] : world_.Country(country).Clubs()) {
        entries.emplace_back(FromRecord(club->Name(language_)), id);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [name, id] : entries) {
        auto* item = new QListWidgetItem(name, clubs_);
        item->setData(Qt::UserRole, static_cast<uint>(id));
        // The match ignores the second-team bit; the team is carried by the radios instead.
        if (id == WithoutSecondTeam(selected)) {
            clubs_->setCurrentItem(item);
        }
    }
}

ClubRef DlgClubChooser::Chosen() const {
    const QListWidgetItem* item = clubs_->currentItem();
    if (item == nullptr) {
        return 0;
    }
    const ClubRef club = item->data(Qt::UserRole).toUInt();
    // secondTeam_ is null when the dialog was built without teams, so in that case the bit is
    // never set.
    return secondTeam_ != nullptr && secondTeam_->isChecked() ? club | kSecondTeamBit : club;
}

}  // namespace kadrex
