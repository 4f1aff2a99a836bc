/*
 * Shows two players side by side and compares their derived skills, without changing the world.
 * Each side has three chained lists: a country change refills the clubs, the club list's current
 * club fills the players, and the current player fills that side's column of skill labels. Only
 * countries with at least one club are listed, sorted by name. Choose moves a side to a given
 * person by finding the club whose squad holds him. The dialog keeps a reference to the world, so
 * the world must outlive it.
 */
#include "world/views/dlgcompareplayers.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/country.h"
#include "world/personnames.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The club whose squad holds the person, or 0.
ClubId ClubOf(const CWorld& world, PersonId person) {
    // Countries are scanned in number order and the first club whose squad holds the person wins,
    // so a person in two squads is found in the first one.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (club->HasPerson(person)) {
                return id;
            }
        }
    }
    return 0;
}

template <class Entry>
void SortByName(std::vector<Entry>& entries) {
    // Locale-aware, case-insensitive comparison of the display names. The stable sort keeps
    // insertion order for equal names.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
}

void SelectData(QComboBox* box, const QVariant& value) {
    // When the value is not in the list, the current entry is left unchanged.
    const int index = box->findData(value);
    if (index >= 0) {
        box->setCurrentIndex(index);
    }
}

}  // namespace

DlgComparePlayers::DlgComparePlayers(const CWorld& world, int language, PersonId left,
                                     PersonId right, QWidget* parent)
    : QDialog(parent), world_(world), language_(language) {
    setObjectName(QStringLiteral("DlgComparePlayers"));
    setWindowTitle(Utf8(ui::kComparePlayersTitle));

    std::vector<std::pair<QString, int>> countries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (world.Country(n).ClubCount() > 0) {
            const std::string& name = world.Country(n).names[static_cast<size_t>(language)];
            // A country with no name in this language is listed under its number.
            countries.emplace_back(name.empty() ? QString::number(n) : FromRecord(name), n);
        }
    }
    SortByName(countries);

    auto* grid = new QGridLayout;
    const std::array<std::string_view, 2> titles = {ui::kCompareLeft, ui::kCompareRight};
    auto* choices = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        SSide& s = sides_[static_cast<size_t>(side)];
        auto* group = new QGroupBox(Utf8(titles[static_cast<size_t>(side)]), this);
        s.countries = new QComboBox(group);
        s.clubs = new QComboBox(group);
        s.players = new QComboBox(group);
        const QString suffix = side == 0 ? QStringLiteral("Left") : QStringLiteral("Right");
        s.countries->setObjectName(QStringLiteral("country") + suffix);
        s.clubs->setObjectName(QStringLiteral("club") + suffix);
        s.players->setObjectName(QStringLiteral("player") + suffix);
        for (const auto& [name, number] : countries) {
            s.countries->addItem(name, number);
        }
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(s.countries);
        layout->addWidget(s.clubs);
        layout->addWidget(s.players);
        choices->addWidget(group);
        for (int k = 0; k < kComparisonSkillCount; ++k) {
            auto* value = new QLabel(this);
            value->setObjectName(QStringLiteral("skill%1%2").arg(k).arg(suffix));
            value->setAlignment(Qt::AlignCenter);
            value->setMinimumWidth(60);
            s.skills[static_cast<size_t>(k)] = value;
            // Values of the left player go in column 0, the skill names in column 1 and the right
            // player's values in column 2, with one row per skill.
            grid->addWidget(value, k, side == 0 ? 0 : 2);
        }
        // These are connected only after the country items are added, so filling the lists did not
        // trigger them. The explicit FillClubs calls below do the first fill.
        connect(s.countries, &QComboBox::currentIndexChanged, this,
                [this, side] { FillClubs(side); });
        connect(s.clubs, &QComboBox::currentIndexChanged, this,
                [this, side] { FillPlayers(side); });
        connect(s.players, &QComboBox::currentIndexChanged, this,
                [this, side] { ShowSkills(side); });
    }
    for (int k = 0; k < kComparisonSkillCount; ++k) {
        auto* label = new QLabel(Utf8(ui::kCompareSkills[static_cast<size_t>(k)]), this);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, k, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (int side = 0; side < 2; ++side) {
        FillClubs(side);
    }
    // Choose does nothing for 0 or for a person in no club squad, so that side keeps the first
    // player of the first club of the first country, in sorted order.
    Choose(0, left);
    Choose(1, right);
}

PersonId DlgComparePlayers::Chosen(int side) const {
    // Gives 0 when the player list is empty, because the invalid data of index -1 converts to 0.
    return static_cast<PersonId>(Side(side).players->currentData().toULongLong());
}

void DlgComparePlayers::Choose(int side, PersonId person) {
    const ClubId club = person != 0 ? ClubOf(world_, person) : 0;
    if (club == 0) {
        return;
    }
    const SSide& s = Side(side);
    // Order matters: selecting the country refills the clubs, and selecting the club refills the
    // players, through the signals. Each step clears the next list, so the person is selected
    // last.
    SelectData(s.countries, CountryOf(club));
    SelectData(s.clubs, static_cast<qulonglong>(club));
    SelectData(s.players, static_cast<qulonglong>(person));
}

void DlgComparePlayers::FillClubs(int side) {
    SSide& s = sides_[static_cast<size_t>(side)];
    const int country = s.countries->currentData().toInt();
    std::vector<std::pair<QString, ClubId>> clubs;
    if (IsCountryIndex(country)) {
        for (const auto& [id, club] : world_.Country(country).Clubs()) {
            clubs.emplace_back(FromRecord(club->Name(language_)), id);
        }
    }
    SortByName(clubs);
    // Signals are blocked while the list is cleared and refilled, so FillPlayers does not run for
    // every intermediate index. It is called once at the end instead.
    const QSignalBlocker block(s.clubs);
    s.clubs->clear();
    for (const auto& [name, id] : clubs) {
        s.clubs->addItem(name, static_cast<qulonglong>(id));
    }
    FillPlayers(side);
}

void DlgComparePlayers::FillPlayers(int side) {
    SSide& s = sides_[static_cast<size_t>(side)];
    const CClub* club = world_.FindClub(static_cast<ClubId>(s.clubs->currentData().toULongLong()));
    std::vector<const CPlayer*> players;
    if (club != nullptr) {
        for (PersonId id : club->squad.Ids()) {
            const CPlayer* person = world_.FindPerson(id);
            // Staff are left out, so only players can be compared.
            if (person != nullptr && !person->IsStaff()) {
                players.push_back(person);
            }
        }
    }
    const QSignalBlocker block(s.players);
    s.players->clear();
    // Players are listed in surname order through a permutation of the squad order.
    for (size_t i : PersonPermutation(players, EPersonOrder::kSurname)) {
        s.players->addItem(FromRecord(DisplayName(players[i])),
                           static_cast<qulonglong>(players[i]->id));
    }
    ShowSkills(side);
}

void DlgComparePlayers::ShowSkills(int side) {
    SSide& s = sides_[static_cast<size_t>(side)];
    const CPlayer* person = world_.FindPerson(Chosen(side));
    const auto skills =
        person != nullptr ? ComparisonSkills(*person) : std::array<int, kComparisonSkillCount>{};
    for (int k = 0; k < kComparisonSkillCount; ++k) {
        s.skills[static_cast<size_t>(k)]->setText(
            person != nullptr ? QString::number(skills[static_cast<size_t>(k)]) : QString());
    }
}

}  // namespace kadrex
