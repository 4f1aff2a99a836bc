/*
 * Lets the user pick a person by narrowing country, then club, then person in three linked lists.
 * The combo box lists countries that have clubs, plus the given country; changing it refills the
 * clubs, and refilling clubs refills the players. Club and person ids are stored as item data and
 * read back by ChosenClub and ChosenPerson, which a caller reads after the dialog is accepted. OK
 * is enabled only while a player row is current; a double click on a player also accepts.
 */
#include "world/views/dlgplayerchooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/views/personrows.h"
#include "world/world.h"

namespace kadrex {

DlgPlayerChooser::DlgPlayerChooser(const CWorld& world, int language, int country, bool playersOnly,
                                   QWidget* parent)
    : QDialog(parent),
      world_(world),
      language_(language >= 0 && language < kLanguageCount ? language : 0),
      playersOnly_(playersOnly),
      countries_(new QComboBox(this)),
      clubs_(new QListWidget(this)),
      players_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgPlayerChooser"));
    setWindowTitle(Utf8(ui::kChoosePlayerTitle));
    countries_->setObjectName(QStringLiteral("countries"));
    clubs_->setObjectName(QStringLiteral("clubs"));
    players_->setObjectName(QStringLiteral("players"));
    std::vector<std::pair<QString, int>> entries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // The given country is listed even without clubs, so it can still be shown as the start
        // country.
        if (world.Country(n).ClubCount() > 0 || n == country) {
            entries.emplace_back(FromRecord(world.Country(n).names[size_t(language_)]), n);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [name, n] : entries) {
        countries_->addItem(name, n);
    }
    // When the country is not listed, findData gives -1 and max picks the first entry.
    countries_->setCurrentIndex(std::max(0, countries_->findData(country)));

    auto* lists = new QHBoxLayout;
    lists->addWidget(clubs_, 1);
    lists->addWidget(players_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(countries_);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);
    resize(620, 480);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Items added above came before these connections; the explicit FillClubs below fills the
    // lists for the start country.
    connect(countries_, &QComboBox::currentIndexChanged, this, [this] { FillClubs(); });
    connect(clubs_, &QListWidget::currentRowChanged, this, [this] { FillPlayers(); });
    connect(players_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(players_, &QListWidget::currentRowChanged, this,
            [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    FillClubs();
    // OK starts disabled after the fill, whatever current row it left behind.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    clubs_->setFocus();
}

void DlgPlayerChooser::FillClubs() {
    clubs_->clear();
    const int country = countries_->currentData().toInt();
    // A value that is not a country index, such as 0 from an empty combo box, leaves the club list
    // empty; FillPlayers still runs and clears the players.
    if (IsCountryIndex(country)) {
        std::vector<std::pair<QString, ClubId>> entries;
        for (const auto& [id, club] : world_.Country(country).Clubs()) {
            entries.emplace_back(FromRecord(club->Name(language_)), id);
        }
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return QString::localeAwareCompare(a.first, b.first) < 0;
        });
        for (const auto& [name, id] : entries) {
            auto* item = new QListWidgetItem(name, clubs_);
            // The ClubId is stored as uint and read back by ChosenClub.
            item->setData(Qt::UserRole, static_cast<uint>(id));
        }
    }
    FillPlayers();
}

void DlgPlayerChooser::FillPlayers() {
    players_->clear();
    const ClubId club = ChosenClub();
    // Club id 0 means no club is current.
    const CClub* found = club != 0 ? world_.FindClub(club) : nullptr;
    if (found == nullptr) {
        return;
    }
    for (PersonId id : found->squad.Ids()) {
        const CPlayer* person = world_.FindPerson(id);
        // Persons not found are skipped; with playersOnly_, staff members are skipped too.
        if (person == nullptr || (playersOnly_ && person->IsStaff())) {
            continue;
        }
        auto* item = new QListWidgetItem(PersonRowName(*person), players_);
        item->setData(Qt::UserRole, static_cast<uint>(id));
    }
}

PersonId DlgPlayerChooser::ChosenPerson() const {
    const QListWidgetItem* item = players_->currentItem();
    // 0 when no player row is current.
    return item != nullptr ? item->data(Qt::UserRole).toUInt() : 0;
}

ClubId DlgPlayerChooser::ChosenClub() const {
    const QListWidgetItem* item = clubs_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toUInt() : 0;
}

}  // namespace kadrex
