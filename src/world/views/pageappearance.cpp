/*
 * Builds the appearance page of the country settings and moves values both ways between its
 * widgets and the current country record. The constructor lays out the climate and the no-terraces
 * flag, three rows of journalist names and a sponsor table. It connects each of them to a store of
 * a CCountry field, either a whole value through StoreCountryField or a mutator on the current
 * value through ChangeCountryField. Refresh reads the country named by Context().country and
 * writes every widget back, rebuilding the sponsor rows. A journalist edit or a sponsor table
 * change rewrites its whole field, not just the edited entry.
 */
#include "world/views/pageappearance.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

// One table row is four texts in column order: name, amount as decimal digits, first text and
// second text. The changed callback reads them back in that same order.
RecordTable::Row SponsorRow(const CSponsor& sponsor) {
    return {sponsor.name.str(), std::to_string(sponsor.amount), sponsor.firstText.str(),
            sponsor.secondText.str()};
}

}  // namespace

PageAppearance::PageAppearance(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageAppearance"));
    auto* settings = new QGroupBox(this);
    auto* form = new QFormLayout(settings);
    climate_ = new QSpinBox(settings);
    climate_->setObjectName(QStringLiteral("climate"));
    // The range 0..255 keeps the static_cast to uint8_t in the store lossless.
    climate_->setRange(0, 255);
    // With keyboard tracking off, valueChanged fires when typing ends instead of on every digit,
    // so typing 120 stores 120 once rather than 1, 12 and 120.
    climate_->setKeyboardTracking(false);
    noTerraces_ = new QCheckBox(Utf8(ui::kNoTerraces), settings);
    noTerraces_->setObjectName(QStringLiteral("noTerraces"));
    form->addRow(Utf8(ui::kClimate), climate_);
    form->addRow(noTerraces_);
    connect(climate_, &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::climate>(Context(), ui::kClimate, static_cast<uint8_t>(value));
    });
    connect(noTerraces_, &QCheckBox::toggled, this, [this](bool on) {
        // The mutator sets or clears only kFlagNoTerraces and keeps every other bit of flags as it
        // was.
        ChangeCountryField<&CCountry::flags>(Context(), ui::kNoTerraces, [on](uint8_t& flags) {
            flags = static_cast<uint8_t>(on ? flags | CCountry::kFlagNoTerraces
                                            : flags & ~CCountry::kFlagNoTerraces);
        });
    });

    auto* journalists = new QGroupBox(Utf8(ui::kJournalistsGroup), this);
    auto* grid = new QGridLayout(journalists);
    grid->addWidget(new QLabel(Utf8(ui::kFirstName), journalists), 0, 1);
    grid->addWidget(new QLabel(Utf8(ui::kSurname), journalists), 0, 2);
    for (int i = 0; i < 3; ++i) {
        auto* first = new QLineEdit(journalists);
        first->setObjectName(QStringLiteral("journalistFirstName%1").arg(i));
        // Each name edit allows one character less than the country record's field width.
        first->setMaxLength(int(CCountry::kFirstNameWidth) - 1);
        auto* surname = new QLineEdit(journalists);
        surname->setObjectName(QStringLiteral("journalistSurname%1").arg(i));
        surname->setMaxLength(int(CCountry::kSurnameWidth) - 1);
        journalistFirstNames_[size_t(i)] = first;
        journalistSurnames_[size_t(i)] = surname;
        grid->addWidget(new QLabel(Utf8(ui::kJournalistRows[size_t(i)]), journalists), i + 1, 0);
        grid->addWidget(first, i + 1, 1);
        grid->addWidget(surname, i + 1, 2);
        // Finishing either edit of any row stores all three journalists together.
        connect(first, &QLineEdit::editingFinished, this, &PageAppearance::StoreJournalists);
        connect(surname, &QLineEdit::editingFinished, this, &PageAppearance::StoreJournalists);
    }

    auto* sponsorGroup = new QGroupBox(Utf8(ui::kSponsorsGroup), this);
    sponsors_ = new RecordTable({{ui::kColName, false, 28, {}},
                                 {ui::kColSponsorAmount, true, INT_MAX, {}},
                                 {ui::kColSponsorText1, false, 31, {}},
                                 {ui::kColSponsorText2, false, 31, {}}},
                                sponsorGroup);
    sponsors_->setObjectName(QStringLiteral("sponsors"));
    // The table refuses rows beyond kMaxPerCountry.
    sponsors_->maxRows = CSponsor::kMaxPerCountry;
    // A new row is a default CSponsor whose name is ui::kNewSponsor, converted to CP1252 for the
    // record, so its amount and texts show whatever the default sponsor holds.
    sponsors_->newRow = [] {
        CSponsor sponsor;
        sponsor.name = Utf8ToCp1252(ui::kNewSponsor);
        return SponsorRow(sponsor);
    };
    // Rebuilds the whole sponsor map from the rows in table order and stores it as one change.
    // Keys are numbered 1..n by position, so after deleting the second of three rows the former
    // third sponsor is stored under key 2.
    sponsors_->changed = [this](const std::vector<RecordTable::Row>& rows) {
        std::map<int, CSponsor> sponsors;
        for (const auto& row : rows) {
            CSponsor sponsor;
            sponsor.name = row[0];
            // The amount column is parsed with std::stoul and narrowed to uint32_t.
            sponsor.amount = static_cast<uint32_t>(std::stoul(row[1]));
            sponsor.firstText = row[2];
            sponsor.secondText = row[3];
            // The size is read before emplace: the first row gets key 1, the second key 2.
            sponsors.emplace(static_cast<int>(sponsors.size()) + 1, sponsor);
        }
        StoreCountryField<&CCountry::sponsors>(Context(), ui::kSponsorsGroup, std::move(sponsors));
    };
    auto* sponsorLayout = new QVBoxLayout(sponsorGroup);
    sponsorLayout->addWidget(sponsors_);

    auto* top = new QHBoxLayout;
    top->addWidget(settings);
    top->addWidget(journalists, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sponsorGroup, 1);
}

// Reads all six edits at once, so it rewrites the three first names and the three surnames of
// journalists in one change.
void PageAppearance::StoreJournalists() {
    ChangeCountryField<&CCountry::journalists>(
        Context(), ui::kJournalistsGroup, [this](auto& journalists) {
            for (size_t i = 0; i < 3; ++i) {
                journalists[i].firstName = ToRecord(journalistFirstNames_[i]->text());
                journalists[i].surname = ToRecord(journalistSurnames_[i]->text());
            }
        });
}

// Widgets are written through SetQuietly. The sponsor rows are rebuilt from scratch, following the
// iteration order of country.sponsors and dropping its keys, which changed renumbers anyway.
void PageAppearance::Refresh() {
    const CCountry& country = Context().World().Country(Context().country);
    SetQuietly(climate_, [&](QSpinBox* w) { w->setValue(country.climate); });
    SetQuietly(noTerraces_, [&](QCheckBox* w) {
        w->setChecked((country.flags & CCountry::kFlagNoTerraces) != 0);
    });
    for (size_t i = 0; i < 3; ++i) {
        SetQuietly(journalistFirstNames_[i],
                   [&](QLineEdit* w) { w->setText(FromRecord(country.journalists[i].firstName)); });
        SetQuietly(journalistSurnames_[i],
                   [&](QLineEdit* w) { w->setText(FromRecord(country.journalists[i].surname)); });
    }
    std::vector<RecordTable::Row> rows;
    for (const auto& [number, sponsor] : country.sponsors) {
        rows.push_back(SponsorRow(sponsor));
    }
    sponsors_->SetRows(rows);
}

}  // namespace kadrex
