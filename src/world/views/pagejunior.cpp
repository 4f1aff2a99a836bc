/*
 * Builds the country page where the generated-player level, the create-names flag and the junior
 * pool are edited. Each widget writes straight back to the country through StoreCountryField or
 * ChangeCountryField as soon as it changes, with a UI text as the label of that change. The pool
 * is shown in a RecordTable; PoolRow turns a CPoolEntry into text cells and PoolEntryOf parses
 * them back, so both must follow the column order of PoolColumns. Refresh reloads every widget
 * from the country.
 */
#include "world/views/pagejunior.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <string>

#include "base/countryuitexts.h"
#include "base/cp1252.h"
#include "shell/views/qtext.h"
#include "world/views/countryfieldedit.h"
#include "world/views/recordtable.h"

namespace kadrex {

namespace {

// Cell indexes of a pool row; they must match the order of PoolColumns and PoolRow.
enum EPoolColumn { kFirst, kSurname, kPseudonym, kCountry, kAptitude, kTeamLine, kClub };

// The country column offers 0 with an empty label, then every country from kFirstCountry to
// kLastCountry under its name in the given language. The club column offers 0 shown as "-", then
// each club of this country keyed by its id.
std::vector<RecordTable::SColumn> PoolColumns(const CWorld& world, int country, int language) {
    RecordTable::SColumn nation{ui::kColCountry, true, kLastCountry, {}};
    nation.choices.emplace_back(0, QString());
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        nation.choices.emplace_back(n, FromRecord(world.Country(n).names[size_t(language)]));
    }
    RecordTable::SColumn club{ui::kColFavouriteClub, true, INT_MAX, {}};
    club.choices.emplace_back(0, QStringLiteral("-"));
    for (const auto& [id, record] : world.Country(country).Clubs()) {
        club.choices.emplace_back(static_cast<int>(id),
                                  FromRecord(record->DisplayName(language, false)));
    }
    return {{ui::kFirstName, false, 15, {}},
            {ui::kSurname, false, 19, {}},
            {ui::kColPseudonym, false, 19, {}},
            std::move(nation),
            {ui::kColAptitude, true, 255, {}},
            {ui::kColTeamLine, true, 255, {}},
            std::move(club)};
}

// The favourite club is printed through int32_t, so it goes out as a signed decimal that
// PoolEntryOf reads back with std::stoll.
RecordTable::Row PoolRow(const CPoolEntry& entry) {
    return {entry.firstName.str(),
            entry.surname.str(),
            entry.pseudonym.str(),
            std::to_string(entry.country),
            std::to_string(entry.aptitude),
            std::to_string(entry.teamLine),
            std::to_string(static_cast<int32_t>(entry.favouriteClub))};
}

// std::stoi throws if a numeric cell is not a number. The byte casts keep only the low 8 bits, so
// a cell of 300 would be stored as 44.
CPoolEntry PoolEntryOf(const RecordTable::Row& row) {
    CPoolEntry entry;
    entry.firstName = row[kFirst];
    entry.surname = row[kSurname];
    entry.pseudonym = row[kPseudonym];
    entry.country = static_cast<uint8_t>(std::stoi(row[kCountry]));
    entry.aptitude = static_cast<uint8_t>(std::stoi(row[kAptitude]));
    entry.teamLine = static_cast<uint8_t>(std::stoi(row[kTeamLine]));
    entry.favouriteClub = static_cast<ClubRef>(std::stoll(row[kClub]));
    return entry;
}

}  // namespace

PageJunior::PageJunior(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageJunior"));
    auto* settings = new QGroupBox(this);
    auto* form = new QFormLayout(settings);
    level_ = new QSpinBox(settings);
    level_->setObjectName(QStringLiteral("generatedLevel"));
    level_->setRange(0, 255);
    // With keyboard tracking off, the spin box emits valueChanged only once a typed value is
    // finished, not on each digit.
    level_->setKeyboardTracking(false);
    createNames_ = new QCheckBox(Utf8(ui::kCreateNames), settings);
    createNames_->setObjectName(QStringLiteral("createNames"));
    form->addRow(Utf8(ui::kGeneratedPlayerLevel), level_);
    form->addRow(createNames_);
    connect(level_, &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::generatedPlayerLevel>(Context(), ui::kGeneratedPlayerLevel,
                                                           static_cast<uint8_t>(value));
    });
    connect(createNames_, &QCheckBox::toggled, this, [this](bool on) {
        // Sets or clears only the create-names bit and leaves the other flag bits as they were.
        ChangeCountryField<&CCountry::flags>(Context(), ui::kCreateNames, [on](uint8_t& flags) {
            flags = static_cast<uint8_t>(on ? flags | CCountry::kFlagCreateNames
                                            : flags & ~CCountry::kFlagCreateNames);
        });
    });

    auto* juniors = new QGroupBox(Utf8(ui::kJuniorsGroup), this);
    pool_ = new RecordTable(PoolColumns(Context().World(), Context().country, Context().Language()),
                            juniors);
    pool_->setObjectName(QStringLiteral("pool"));
    auto* juniorsLayout = new QVBoxLayout(juniors);
    juniorsLayout->addWidget(pool_);
    // A new row is a default entry whose surname is the new-junior text, converted with
    // Utf8ToCp1252.
    pool_->newRow = [] {
        CPoolEntry entry;
        entry.surname = Utf8ToCp1252(ui::kNewJunior);
        return PoolRow(entry);
    };
    // Every table change rebuilds the whole pool from all rows and stores it as a single field
    // change.
    pool_->changed = [this](const std::vector<RecordTable::Row>& rows) {
        std::vector<CPoolEntry> pool;
        for (const auto& row : rows) {
            pool.push_back(PoolEntryOf(row));
        }
        StoreCountryField<&CCountry::playerPool>(Context(), ui::kJuniorsGroup, std::move(pool));
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    // Stretch factor 1 gives the pool table all the spare height.
    layout->addWidget(juniors, 1);
}

void PageJunior::Refresh() {
    const CCountry& country = Context().World().Country(Context().country);
    SetQuietly(level_, [&](QSpinBox* w) { w->setValue(country.generatedPlayerLevel); });
    SetQuietly(createNames_, [&](QCheckBox* w) {
        w->setChecked((country.flags & CCountry::kFlagCreateNames) != 0);
    });
    std::vector<RecordTable::Row> rows;
    for (const CPoolEntry& entry : country.playerPool) {
        rows.push_back(PoolRow(entry));
    }
    pool_->SetRows(rows);
}

}  // namespace kadrex
