/*
 * Builds the general page of the country settings: names and codes in five languages, four
 * languages with frequencies, the association and its president, the national stadium and transfer
 * settings, the magazine and notes, title counts and read-only coefficients. Each editable widget
 * is connected to a store of one CCountry field, either a whole value through StoreCountryField or
 * a mutator on one array slot through ChangeCountryField. Refresh reads the country named by
 * Context().country and writes every widget through SetQuietly. It also rebuilds the stadium
 * choices and recomputes the coefficient labels. The notes are the exception to storing on edit:
 * they are stored only by Commit, with their line endings converted.
 */
#include "world/views/pagegeneral.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/countryrules.h"
#include "shell/views/qtext.h"
#include "world/views/countryfieldedit.h"

namespace kadrex {

namespace {

// Names of the country list have no field width; the editor keeps them to this.
constexpr int kMaxCountryName = 63;

// A number field from 0 to maximum. With keyboard tracking off, valueChanged, and so the store
// connected to it, fires when typing ends instead of on every digit.
QSpinBox* NumberBox(QWidget* parent, int maximum, const QString& objectName) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(0, maximum);
    box->setKeyboardTracking(false);
    return box;
}

QLineEdit* TextBox(QWidget* parent, int maxLength, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    return edit;
}

// Shows an integer in hundredths with two decimals: 12345 becomes "123.45" and 7 becomes "0.07".
QString Hundredths(uint32_t value) {
    return QString::number(value / 100.0, 'f', 2);
}

}  // namespace

PageGeneral::PageGeneral(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageGeneral"));

    // Names and codes per language.
    auto* namesGroup = new QGroupBox(Utf8(ui::kNamesGroup), this);
    auto* namesGrid = new QGridLayout(namesGroup);
    namesGrid->addWidget(new QLabel(Utf8(ui::kColName), namesGroup), 0, 1);
    namesGrid->addWidget(new QLabel(Utf8(ui::kColCode), namesGroup), 0, 2);
    // Row k+1 holds language k: its label, its name and its code. Each edit stores only slot k of
    // names or shortCodes, through a mutator on the current array.
    for (int k = 0; k < 5; ++k) {
        namesGrid->addWidget(new QLabel(Utf8(ui::kLanguageNames[size_t(k)]), namesGroup), k + 1, 0);
        names_[size_t(k)] = TextBox(namesGroup, kMaxCountryName, QStringLiteral("name%1").arg(k));
        // Codes allow one character less than kShortCodeWidth, and the edit is kept to 60 pixels.
        codes_[size_t(k)] = TextBox(namesGroup, int(CCountry::kShortCodeWidth) - 1,
                                    QStringLiteral("code%1").arg(k));
        codes_[size_t(k)]->setMaximumWidth(60);
        namesGrid->addWidget(names_[size_t(k)], k + 1, 1);
        namesGrid->addWidget(codes_[size_t(k)], k + 1, 2);
        // k is captured by value, so each lambda still writes its own slot after the loop.
        connect(names_[size_t(k)], &QLineEdit::editingFinished, this, [this, k] {
            ChangeCountryField<&CCountry::names>(Context(), ui::kColName, [&](auto& names) {
                names[size_t(k)] = ToRecord(names_[size_t(k)]->text());
            });
        });
        connect(codes_[size_t(k)], &QLineEdit::editingFinished, this, [this, k] {
            ChangeCountryField<&CCountry::shortCodes>(Context(), ui::kColCode, [&](auto& codes) {
                codes[size_t(k)] = ToRecord(codes_[size_t(k)]->text());
            });
        });
    }

    // Languages of the country with their frequencies.
    auto* languageGroup = new QGroupBox(Utf8(ui::kCountryLanguages), this);
    auto* languageGrid = new QGridLayout(languageGroup);
    languageGrid->addWidget(new QLabel(Utf8(ui::kLanguageFrequency), languageGroup), 1, 0);
    // Columns 1..4 hold the four languages, numbers in row 0 and frequencies in row 1, with the
    // frequency label in column 0. Languages range over 0..255 and frequencies over 0..100, both
    // within the uint8_t they are cast to.
    for (int i = 0; i < 4; ++i) {
        languages_[size_t(i)] = NumberBox(languageGroup, 255, QStringLiteral("language%1").arg(i));
        frequencies_[size_t(i)] =
            NumberBox(languageGroup, 100, QStringLiteral("frequency%1").arg(i));
        languageGrid->addWidget(languages_[size_t(i)], 0, i + 1);
        languageGrid->addWidget(frequencies_[size_t(i)], 1, i + 1);
        connect(languages_[size_t(i)], &QSpinBox::valueChanged, this, [this, i](int value) {
            ChangeCountryField<&CCountry::languages>(
                Context(), ui::kCountryLanguages,
                [&](auto& languages) { languages[size_t(i)] = static_cast<uint8_t>(value); });
        });
        connect(frequencies_[size_t(i)], &QSpinBox::valueChanged, this, [this, i](int value) {
            ChangeCountryField<&CCountry::languageFrequencies>(
                Context(), ui::kLanguageFrequency,
                [&](auto& frequencies) { frequencies[size_t(i)] = static_cast<uint8_t>(value); });
        });
    }

    // The association and its president.
    auto* associationGroup = new QGroupBox(Utf8(ui::kAssociationPresident), this);
    auto* associationForm = new QFormLayout(associationGroup);
    // Each text allows one character less than its field width in CCountry.
    association_ = TextBox(associationGroup, int(CCountry::kAssociationWidth) - 1,
                           QStringLiteral("association"));
    presidentFirstName_ = TextBox(associationGroup, int(CCountry::kFirstNameWidth) - 1,
                                  QStringLiteral("presidentFirstName"));
    presidentSurname_ = TextBox(associationGroup, int(CCountry::kSurnameWidth) - 1,
                                QStringLiteral("presidentSurname"));
    presidentBirthDate_ = new QDateEdit(associationGroup);
    presidentBirthDate_->setObjectName(QStringLiteral("presidentBirthDate"));
    presidentBirthDate_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Dates show as day/month/year within 1700..2100. They are stored as a day number through
    // DayOfDate, and Refresh converts back with DateOfDay.
    presidentBirthDate_->setDateRange(QDate(1700, 1, 1), QDate(2100, 12, 31));
    associationForm->addRow(Utf8(ui::kAssociationName), association_);
    associationForm->addRow(Utf8(ui::kFirstName), presidentFirstName_);
    associationForm->addRow(Utf8(ui::kSurname), presidentSurname_);
    associationForm->addRow(Utf8(ui::kBirthDate), presidentBirthDate_);
    connect(association_, &QLineEdit::editingFinished, this, [this] {
        StoreCountryField<&CCountry::associationName>(Context(), ui::kAssociationName,
                                                      ToRecord(association_->text()));
    });
    connect(presidentFirstName_, &QLineEdit::editingFinished, this, [this] {
        // Both president names are stored under the same label, kAssociationPresident.
        StoreCountryField<&CCountry::presidentFirstName>(Context(), ui::kAssociationPresident,
                                                         ToRecord(presidentFirstName_->text()));
    });
    connect(presidentSurname_, &QLineEdit::editingFinished, this, [this] {
        StoreCountryField<&CCountry::presidentSurname>(Context(), ui::kAssociationPresident,
                                                       ToRecord(presidentSurname_->text()));
    });
    connect(presidentBirthDate_, &QDateEdit::editingFinished, this, [this] {
        StoreCountryField<&CCountry::presidentBirthDate>(Context(), ui::kBirthDate,
                                                         DayOfDate(presidentBirthDate_->date()));
    });

    // Stadium and transfers.
    auto* transferGroup = new QGroupBox(Utf8(ui::kTransferGroup), this);
    auto* transferForm = new QFormLayout(transferGroup);
    nationalStadium_ = new QComboBox(transferGroup);
    nationalStadium_->setObjectName(QStringLiteral("nationalStadium"));
    foreignTransfers_ = NumberBox(transferGroup, 100, QStringLiteral("foreignTransfers"));
    auto* phases = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The two transfer phases range over 0..999999. Both are stored as uint32_t slots of
        // transferPhases under the label kTransferList.
        phases_[size_t(i)] = NumberBox(transferGroup, 999999, QStringLiteral("phase%1").arg(i));
        phases->addWidget(new QLabel(Utf8(i == 0 ? ui::kTransferPhase1 : ui::kTransferPhase2)));
        phases->addWidget(phases_[size_t(i)]);
        connect(phases_[size_t(i)], &QSpinBox::valueChanged, this, [this, i](int value) {
            ChangeCountryField<&CCountry::transferPhases>(
                Context(), ui::kTransferList,
                [&](auto& values) { values[size_t(i)] = static_cast<uint32_t>(value); });
        });
    }
    transferForm->addRow(Utf8(ui::kNationalStadium), nationalStadium_);
    transferForm->addRow(Utf8(ui::kForeignTransferProbability), foreignTransfers_);
    transferForm->addRow(Utf8(ui::kTransferList), phases);
    // activated fires only when the user picks an item, not when Refresh clears and refills the
    // combo, so rebuilding the list stores nothing. The stored value is the item's data: 0 for the
    // no-stadium entry, otherwise the stadium's number.
    connect(nationalStadium_, &QComboBox::activated, this, [this](int index) {
        StoreCountryField<&CCountry::nationalStadium>(Context(), ui::kNationalStadium,
                                                      nationalStadium_->itemData(index).toUInt());
    });
    connect(foreignTransfers_, &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::foreignTransferProbability>(
            Context(), ui::kForeignTransferProbability, static_cast<uint8_t>(value));
    });

    // Magazine, notes.
    auto* pressGroup = new QGroupBox(Utf8(ui::kMagazine), this);
    auto* pressLayout = new QVBoxLayout(pressGroup);
    // The magazine name allows up to 255 characters.
    magazine_ = TextBox(pressGroup, 255, QStringLiteral("magazine"));
    notes_ = new QPlainTextEdit(pressGroup);
    notes_->setObjectName(QStringLiteral("notes"));
    // Tab moves the focus on instead of typing a tab into the notes.
    notes_->setTabChangesFocus(true);
    pressLayout->addWidget(magazine_);
    pressLayout->addWidget(new QLabel(Utf8(ui::kNotes), pressGroup));
    pressLayout->addWidget(notes_);
    connect(magazine_, &QLineEdit::editingFinished, this, [this] {
        StoreCountryField<&CCountry::magazine>(Context(), ui::kMagazine,
                                               ToRecord(magazine_->text()));
    });

    // Titles and coefficients.
    auto* titlesGroup = new QGroupBox(Utf8(ui::kTitlesGroup), this);
    auto* titlesForm = new QFormLayout(titlesGroup);
    // Continental and world finals share the label kTitlesFinalist. The order of the labels
    // matches titles_ 0..3 and the fields wired to them below.
    const std::string_view titleLabels[4] = {ui::kTitlesContinent, ui::kTitlesFinalist,
                                             ui::kTitlesWorld, ui::kTitlesFinalist};
    for (int i = 0; i < 4; ++i) {
        // 0..65535 matches the uint16_t each title count is stored as.
        titles_[size_t(i)] = NumberBox(titlesGroup, 65535, QStringLiteral("title%1").arg(i));
        titlesForm->addRow(Utf8(titleLabels[i]), titles_[size_t(i)]);
    }
    connect(titles_[0], &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::continentalTitles>(Context(), ui::kTitlesGroup,
                                                        static_cast<uint16_t>(value));
    });
    connect(titles_[1], &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::continentalFinals>(Context(), ui::kTitlesGroup,
                                                        static_cast<uint16_t>(value));
    });
    connect(titles_[2], &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::worldTitles>(Context(), ui::kTitlesGroup,
                                                  static_cast<uint16_t>(value));
    });
    connect(titles_[3], &QSpinBox::valueChanged, this, [this](int value) {
        StoreCountryField<&CCountry::worldFinals>(Context(), ui::kTitlesGroup,
                                                  static_cast<uint16_t>(value));
    });
    auto* coefficientGroup = new QGroupBox(Utf8(ui::kCoefficientGroup), this);
    auto* coefficientForm = new QFormLayout(coefficientGroup);
    // Six season coefficients and their total are labels only. Nothing stores them; Refresh
    // recomputes them from the country.
    for (int i = 0; i < 6; ++i) {
        coefficients_[size_t(i)] = new QLabel(coefficientGroup);
        coefficients_[size_t(i)]->setObjectName(QStringLiteral("coefficient%1").arg(i));
        coefficientForm->addRow(Utf8(ui::kCoefficientSeasons[size_t(i)]), coefficients_[size_t(i)]);
    }
    coefficientTotal_ = new QLabel(coefficientGroup);
    coefficientTotal_->setObjectName(QStringLiteral("coefficientTotal"));
    coefficientForm->addRow(Utf8(ui::kCoefficientTotal), coefficientTotal_);

    auto* left = new QVBoxLayout;
    left->addWidget(namesGroup);
    left->addWidget(languageGroup);
    left->addWidget(associationGroup);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(transferGroup);
    middle->addWidget(pressGroup, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(titlesGroup);
    right->addWidget(coefficientGroup);
    right->addStretch();
    // The columns share the width 3:3:2, left to right.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(middle, 3);
    layout->addLayout(right, 2);
}

void PageGeneral::Refresh() {
    const CCountry& country = Context().World().Country(Context().country);
    for (size_t k = 0; k < 5; ++k) {
        SetQuietly(names_[k], [&](QLineEdit* w) { w->setText(FromRecord(country.names[k])); });
        SetQuietly(codes_[k], [&](QLineEdit* w) { w->setText(FromRecord(country.shortCodes[k])); });
    }
    for (size_t i = 0; i < 4; ++i) {
        SetQuietly(languages_[i], [&](QSpinBox* w) { w->setValue(country.languages[i]); });
        SetQuietly(frequencies_[i],
                   [&](QSpinBox* w) { w->setValue(country.languageFrequencies[i]); });
    }
    SetQuietly(association_,
               [&](QLineEdit* w) { w->setText(FromRecord(country.associationName)); });
    SetQuietly(presidentFirstName_,
               [&](QLineEdit* w) { w->setText(FromRecord(country.presidentFirstName)); });
    SetQuietly(presidentSurname_,
               [&](QLineEdit* w) { w->setText(FromRecord(country.presidentSurname)); });
    SetQuietly(presidentBirthDate_,
               [&](QDateEdit* w) { w->setDate(DateOfDay(country.presidentBirthDate)); });
    // The list is rebuilt on each refresh: "no stadium" with data 0, then each stadium of the
    // country as "number. name" with its number as data. A nationalStadium missing from the list
    // shows as "no stadium" without changing the record.
    SetQuietly(nationalStadium_, [&](QComboBox* w) {
        w->clear();
        w->addItem(Utf8(ui::kNoStadium), 0u);
        for (const auto& [number, stadium] : country.stadiums) {
            w->addItem(QStringLiteral("%1. ").arg(number) + FromRecord(stadium.name), number);
        }
        const int index = w->findData(country.nationalStadium);
        w->setCurrentIndex(index >= 0 ? index : 0);
    });
    SetQuietly(foreignTransfers_,
               [&](QSpinBox* w) { w->setValue(country.foreignTransferProbability); });
    for (size_t i = 0; i < 2; ++i) {
        SetQuietly(phases_[i],
                   [&](QSpinBox* w) { w->setValue(static_cast<int>(country.transferPhases[i])); });
    }
    SetQuietly(magazine_, [&](QLineEdit* w) { w->setText(FromRecord(country.magazine)); });
    // The record separates lines with CRLF while the editor uses LF, so "a\r\nb" shows as two
    // lines "a" and "b"; StoreNotes converts them back.
    SetQuietly(notes_, [&](QPlainTextEdit* w) {
        QString text = FromRecord(country.notes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        w->setPlainText(text);
    });
    // Same order as titles_ and their labels: continental titles, continental finals, world
    // titles, world finals.
    const uint16_t titles[4] = {country.continentalTitles, country.continentalFinals,
                                country.worldTitles, country.worldFinals};
    for (size_t i = 0; i < 4; ++i) {
        SetQuietly(titles_[i], [&](QSpinBox* w) { w->setValue(titles[i]); });
    }
    for (int i = 0; i < 6; ++i) {
        // Coefficient i of season i is shown in hundredths, so a value of 250 reads "2.50".
        coefficients_[size_t(i)]->setText(Hundredths(Coefficient(country, i)));
    }
    coefficientTotal_->setText(Hundredths(CoefficientTotal(country)));
}

// Turns every LF back into CRLF before storing: "a\nb" is stored as "a\r\nb".
void PageGeneral::StoreNotes() {
    QString text = notes_->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    StoreCountryField<&CCountry::notes>(Context(), ui::kNotes, ToRecord(text));
}

void PageGeneral::Commit() {
    // The notes are a text of several lines: stored when the page is left.
    StoreNotes();
}

}  // namespace kadrex
