/*
 * Builds the contract page of the player editor in three groups: contract, preferences and
 * statistics. Each control's signal becomes one Change of a single CPlayer member. The contract
 * type and the two extension flags all live in CPlayer::contract, so each of those edits starts
 * from the stored value. The start and end date fields write to different members depending on the
 * stored contract type. Load selects the type, shows the matching pair of dates, enables only the
 * controls that type uses and refreshes the money fields unless the user is typing in one.
 */
#include "world/views/playercontractpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/clubreffield.h"
#include "world/views/datefields.h"

namespace kadrex {

namespace {

// This cap keeps the spin box within uint8_t, so the cast in the valueChanged handler never
// truncates.
constexpr int kMaxMatchCount = 255;

// A decimal field of an unsigned 32-bit value.
QLineEdit* MoneyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edit));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Empty text parses as 0, "007" as 7, and "9999999999" is clamped to 4294967295, the largest
// uint32_t.
uint32_t MoneyOf(const QString& text) {
    const qulonglong value = text.toULongLong();
    return static_cast<uint32_t>(std::min<qulonglong>(value, std::numeric_limits<uint32_t>::max()));
}

// Makes a check box labelled with the UTF-8 text and named for lookup by object name.
QCheckBox* Check(QWidget* parent, const char* name, std::string_view text) {
    auto* box = new QCheckBox(Utf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

CPlayerContractPage::CPlayerContractPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      type_(new QComboBox(this)),
      start_(new CDateFields(this)),
      end_(new CDateFields(this)),
      matchCount_(new QSpinBox(this)),
      loanedFrom_(new CClubRefField(World(), language, this)),
      salary_(MoneyEdit(this, "baseSalary")),
      fee_(MoneyEdit(this, "transferFee")),
      marketValue_(MoneyEdit(this, "marketValue")),
      clubMayExtend_(Check(this, "clubMayExtend", ui::kClubMayExtend)),
      playerMayExtend_(Check(this, "playerMayExtend", ui::kPlayerMayExtend)),
      favouriteClub_(new CClubRefField(World(), language, this)),
      neverSignsFor_(new CClubRefField(World(), language, this)),
      favouriteCountry_(new QComboBox(this)) {
    type_->setObjectName(QStringLiteral("contractType"));
    start_->setObjectName(QStringLiteral("contractStart"));
    end_->setObjectName(QStringLiteral("contractEnd"));
    matchCount_->setObjectName(QStringLiteral("matchCount"));
    matchCount_->setRange(0, kMaxMatchCount);
    loanedFrom_->setObjectName(QStringLiteral("loanedFrom"));
    favouriteClub_->setObjectName(QStringLiteral("favouriteClub"));
    neverSignsFor_->setObjectName(QStringLiteral("neverSignsFor"));
    favouriteCountry_->setObjectName(QStringLiteral("favouriteCountry"));
    FillChoices(type_, LabelChoices(ui::kContractTypeNames));
    FillChoices(favouriteCountry_,
                CountryChoices(World(), language, ui::kNoCountryChosen, Collation()));

    auto* contract = new QGroupBox(Utf8(ui::kContractGroup), this);
    auto* contractForm = new QFormLayout(contract);
    contractForm->addRow(Utf8(ui::kContractType), type_);
    contractForm->addRow(Utf8(ui::kContractStarts), start_);
    contractForm->addRow(Utf8(ui::kContractEnds), end_);
    contractForm->addRow(Utf8(ui::kMatchCount), matchCount_);
    contractForm->addRow(Utf8(ui::kLoanedFrom), loanedFrom_);
    contractForm->addRow(Utf8(ui::kBaseSalary), salary_);
    contractForm->addRow(clubMayExtend_);
    contractForm->addRow(playerMayExtend_);
    auto* preferences = new QGroupBox(Utf8(ui::kPreferencesGroup), this);
    auto* preferencesForm = new QFormLayout(preferences);
    preferencesForm->addRow(Utf8(ui::kFavouriteClubPlayer), favouriteClub_);
    preferencesForm->addRow(Utf8(ui::kNeverSignsFor), neverSignsFor_);
    preferencesForm->addRow(Utf8(ui::kFavouriteCountry), favouriteCountry_);
    auto* statistics = new QGroupBox(Utf8(ui::kStatisticsGroup), this);
    auto* statisticsForm = new QFormLayout(statistics);
    statisticsForm->addRow(Utf8(ui::kTransferFee), fee_);
    statisticsForm->addRow(Utf8(ui::kMarketValue), marketValue_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contract);
    layout->addWidget(preferences);
    layout->addWidget(statistics);
    layout->addStretch(1);

    // The new contract value is built from the stored one by ContractWithType, so with no record
    // loaded a type change writes nothing.
    connect(type_, &QComboBox::currentIndexChanged, this, [this] {
        if (const CPlayer* person = Record()) {
            Change<SMemberField<&CPlayer::contract>>(
                ui::kContractType, ContractWithType(person->contract, ValueOf(type_)));
            Refresh();  // the controls of the new type, with its own dates
        }
    });
    // The date signals go to member functions, because the target field depends on the contract
    // type stored at the moment of the edit.
    connect(start_, &CDateFields::dateEdited, this, &CPlayerContractPage::OnStartEdited);
    connect(end_, &CDateFields::dateEdited, this, &CPlayerContractPage::OnEndEdited);
    // The spin range of 0 to kMaxMatchCount keeps this uint8_t cast lossless.
    connect(matchCount_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SMemberField<&CPlayer::matchCount>>(ui::kMatchCount, static_cast<uint8_t>(value));
    });
    connect(loanedFrom_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::loanedFrom>>(ui::kLoanedFrom, club);
    });
    // textEdited fires only for user edits, not for setText, so refreshing the text in Load does
    // not produce a salary change.
    connect(salary_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::baseSalary>>(ui::kBaseSalary, MoneyOf(text));
    });
    connect(fee_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::transferFee>>(ui::kTransferFee, MoneyOf(text));
    });
    connect(marketValue_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::marketValue>>(ui::kMarketValue, MoneyOf(text));
    });
    using SContract = SMemberField<&CPlayer::contract>;
    // Both extension flags are bits of contract, the member that also holds the type, so each
    // toggle rewrites contract from the current record with only its own bit changed.
    connect(clubMayExtend_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SContract>(ui::kClubMayExtend,
                              WithBits(person->contract, CPlayer::kContractClubMayExtend, on));
        }
    });
    connect(playerMayExtend_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SContract>(ui::kPlayerMayExtend,
                              WithBits(person->contract, CPlayer::kContractPlayerMayExtend, on));
        }
    });
    connect(favouriteClub_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::favouriteClub>>(ui::kFavouriteClubPlayer, club);
    });
    connect(neverSignsFor_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::neverSignsFor>>(ui::kNeverSignsFor, club);
    });
    connect(favouriteCountry_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::favouriteCountry>>(
            ui::kFavouriteCountry, static_cast<uint8_t>(ValueOf(favouriteCountry_)));
    });
}

// After a type change, the next start edit goes to the field of the new type, because the type is
// read from the record each time.
void CPlayerContractPage::OnStartEdited(uint32_t day) {
    const CPlayer* person = Record();
    if (person == nullptr) {
        return;
    }
    // A dated contract keeps its own period; the other types share the start date.
    if (person->ContractType() == EContractType::kDated) {
        // A start date picked while the contract is dated goes to contractFrom, leaving
        // contractStart as the other types left it.
        Change<SMemberField<&CPlayer::contractFrom>>(ui::kContractStarts, day);
    } else {
        Change<SMemberField<&CPlayer::contractStart>>(ui::kContractStarts, day);
    }
}

// Mirrors OnStartEdited: for a dated contract the end goes to contractUntil, for every other type
// to contractEnd.
void CPlayerContractPage::OnEndEdited(uint32_t day) {
    const CPlayer* person = Record();
    if (person == nullptr) {
        return;
    }
    if (person->ContractType() == EContractType::kDated) {
        Change<SMemberField<&CPlayer::contractUntil>>(ui::kContractEnds, day);
    } else {
        Change<SMemberField<&CPlayer::contractEnd>>(ui::kContractEnds, day);
    }
}

void CPlayerContractPage::Load(const CPlayer& person) {
    const EContractType type = person.ContractType();
    SelectValue(type_, static_cast<int>(type));
    const bool dated = type == EContractType::kDated;
    // The date pair shown matches the pair the edit handlers write for this type, so what the user
    // edits is what is displayed.
    start_->SetDate(dated ? person.contractFrom : person.contractStart);
    end_->SetDate(dated ? person.contractUntil : person.contractEnd);
    // The start date is editable for every type except kNone; the end date only for dated and loan
    // contracts.
    start_->setEnabled(type != EContractType::kNone);
    end_->setEnabled(dated || type == EContractType::kLoan);
    {
        // Without the blocker, setValue would emit valueChanged and record the loaded count as a
        // match-count edit.
        const QSignalBlocker block(matchCount_);
        matchCount_->setValue(person.matchCount);
    }
    matchCount_->setEnabled(type == EContractType::kMatches);
    loanedFrom_->SetClub(person.loanedFrom);
    loanedFrom_->setEnabled(type == EContractType::kLoan);
    // The same rule applies to all three money fields, each paired with the stored value it shows.
    for (auto [edit, value] : {std::pair{salary_, person.baseSalary},
                               {fee_, person.transferFee},
                               {marketValue_, person.marketValue}}) {
        // While the user types, "" and "007" stand for the value as well.
        const bool typing = edit->hasFocus() && MoneyOf(edit->text()) == value;
        // An unfocused field that shows "007" for a stored 7 differs from "7", so it is
        // normalised.
        if (edit->text() != QString::number(value) && !typing) {
            const QSignalBlocker block(edit);
            edit->setText(QString::number(value));
        }
    }
    for (auto [box, bit] : {std::pair{clubMayExtend_, CPlayer::kContractClubMayExtend},
                            {playerMayExtend_, CPlayer::kContractPlayerMayExtend}}) {
        // Without the blocker, setChecked would emit toggled and rewrite the contract bits as an
        // edit.
        const QSignalBlocker block(box);
        box->setChecked((person.contract & bit) != 0);
    }
    favouriteClub_->SetClub(person.favouriteClub);
    neverSignsFor_->SetClub(person.neverSignsFor);
    SelectValue(favouriteCountry_, person.favouriteCountry);
}

}  // namespace kadrex
