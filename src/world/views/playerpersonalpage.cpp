/*
 * Builds the personal page of the player editor. The civil-status group holds the four name
 * fields, the two nationality lists and two status flags; the age group holds the birth date, a
 * read-only age label and the junior flag. Each user edit becomes one Change of a single CPlayer
 * member. The status flags share statusFlags, while the junior flag is stored inside talentFoot,
 * so those handlers start from the stored value. Load copies a record back into the controls with
 * the check boxes' signals blocked.
 */
#include "world/views/playerpersonalpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/datefields.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The unnamed CFixedText argument is used only to deduce Width, so each edit takes the length
// limit of the member it edits.
template <size_t Width>
QLineEdit* NameEdit(QWidget* parent, const char* name, const CFixedText<Width>&) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Windows-1252 holds one byte per character, and what it cannot hold becomes one '?'.
    edit->setMaxLength(static_cast<int>(CFixedText<Width>::kMaxLength));
    return edit;
}

QCheckBox* Check(QWidget* parent, const char* name, std::string_view text) {
    auto* box = new QCheckBox(Utf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

CPlayerPersonalPage::CPlayerPersonalPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent) {
    // The default-constructed player only supplies the name members, whose types fix each edit's
    // maximum length.
    const CPlayer shape;
    surname_ = NameEdit(this, "surname", shape.surname);
    firstName_ = NameEdit(this, "firstName", shape.firstName);
    pseudonym_ = NameEdit(this, "pseudonym", shape.pseudonym);
    nickname_ = NameEdit(this, "nickname", shape.nickname);
    nationality_ = new QComboBox(this);
    nationality_->setObjectName(QStringLiteral("nationality"));
    secondNationality_ = new QComboBox(this);
    secondNationality_->setObjectName(QStringLiteral("secondNationality"));
    homeGrown_ = Check(this, "homeGrown", ui::kHomeGrown);
    basque_ = Check(this, "basque", ui::kBasque);
    junior_ = Check(this, "junior", ui::kJunior);
    birthDate_ = new CDateFields(this);
    birthDate_->setObjectName(QStringLiteral("birthDate"));
    age_ = new QLabel(this);
    age_->setObjectName(QStringLiteral("age"));

    // Both nationality lists are sorted with the same collation.
    const NameLess less = Collation();
    FillChoices(nationality_, CountryChoices(World(), language, {}, less));
    FillChoices(secondNationality_, CountryChoices(World(), language, ui::kNoCountry, less));

    auto* civil = new QGroupBox(Utf8(ui::kCivilStatusGroup), this);
    auto* civilForm = new QFormLayout(civil);
    civilForm->addRow(Utf8(ui::kSurname), surname_);
    civilForm->addRow(Utf8(ui::kFirstName), firstName_);
    civilForm->addRow(Utf8(ui::kPseudonym), pseudonym_);
    civilForm->addRow(Utf8(ui::kNickname), nickname_);
    civilForm->addRow(Utf8(ui::kNationality), nationality_);
    civilForm->addRow(Utf8(ui::kSecondNationality), secondNationality_);
    civilForm->addRow(homeGrown_);
    civilForm->addRow(basque_);
    auto* age = new QGroupBox(Utf8(ui::kAgeGroup), this);
    auto* ageForm = new QFormLayout(age);
    ageForm->addRow(Utf8(ui::kBirthDate), birthDate_);
    ageForm->addRow(Utf8(ui::kAge), age_);
    ageForm->addRow(junior_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(civil);
    layout->addWidget(age);
    layout->addStretch(1);

    using SSurname = SMemberField<&CPlayer::surname>;
    using SFirstName = SMemberField<&CPlayer::firstName>;
    using SPseudonym = SMemberField<&CPlayer::pseudonym>;
    using SNickname = SMemberField<&CPlayer::nickname>;
    // Name edits fire on textEdited, which Qt emits only for user input, so filling the fields in
    // Load does not create name changes.
    connect(surname_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Change<SSurname>(ui::kSurname, ToRecord(text)); });
    connect(firstName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Change<SFirstName>(ui::kFirstName, ToRecord(text)); });
    connect(pseudonym_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Change<SPseudonym>(ui::kPseudonym, ToRecord(text)); });
    connect(nickname_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Change<SNickname>(ui::kNickname, ToRecord(text)); });
    connect(nationality_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::nationality>>(ui::kNationality,
                                                    static_cast<uint8_t>(ValueOf(nationality_)));
    });
    connect(secondNationality_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::secondNationality>>(
            ui::kSecondNationality, static_cast<uint8_t>(ValueOf(secondNationality_)));
    });
    using SStatus = SMemberField<&CPlayer::statusFlags>;
    // Both status flags are bits of statusFlags, so each toggle reads the stored flags and changes
    // only its own bit; with no record loaded nothing is written.
    connect(homeGrown_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SStatus>(ui::kHomeGrown,
                            WithBits(person->statusFlags, CPlayer::kStatusHomeGrown, on));
        }
    });
    connect(basque_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SStatus>(ui::kBasque, WithBits(person->statusFlags, CPlayer::kStatusBasque, on));
        }
    });
    // Junior is not a status flag; it is written into talentFoot through TalentFootWithJunior,
    // starting from the stored talentFoot, and Load reads it back with IsJunior.
    connect(junior_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SMemberField<&CPlayer::talentFoot>>(
                ui::kJunior, TalentFootWithJunior(person->talentFoot, on));
        }
    });
    connect(birthDate_, &CDateFields::dateEdited, this, [this](uint32_t day) {
        Change<SMemberField<&CPlayer::birthDate>>(ui::kBirthDate, day);
    });
}

void CPlayerPersonalPage::Load(const CPlayer& person) {
    SetLineText(surname_, person.surname);
    SetLineText(firstName_, person.firstName);
    SetLineText(pseudonym_, person.pseudonym);
    SetLineText(nickname_, person.nickname);
    SelectValue(nationality_, person.nationality);
    SelectValue(secondNationality_, person.secondNationality);
    // Each box is paired with the state it should show, derived from the stored record.
    for (auto [box, on] :
         {std::pair{homeGrown_, (person.statusFlags & CPlayer::kStatusHomeGrown) != 0},
          {basque_, (person.statusFlags & CPlayer::kStatusBasque) != 0},
          {junior_, person.IsJunior()}}) {
        // The blocker keeps setChecked from emitting toggled, which would write the loaded flag
        // back as an edit.
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    birthDate_->SetDate(person.birthDate);
    // The age label has no handler; its text is derived by AgeText from the world and the record
    // each time Load runs.
    age_->setText(Utf8(AgeText(World(), person)));
}

}  // namespace kadrex
