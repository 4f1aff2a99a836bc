/*
 * Lays out the manager page and turns each user edit into a Change of one CPlayer field, named by
 * a ui text that labels the change. The constructor builds and connects every widget, and Load,
 * the CPersonPage override, writes them all from a person record. A field is named at compile time
 * by a descriptor such as SMemberField or SStaffAbilityField, so a runtime choice like an ability
 * index must first be mapped to a type. Language slots differ from the other fields: each choice
 * rewrites the whole languages array from the stored record and then refreshes the page.
 */
#include "world/views/managerpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/datefields.h"
#include "world/views/levelbar.h"

namespace kadrex {

namespace {

// Top of the 0..15 range of the coaching ability bars, which, unlike the experience bars, get no
// level names.
constexpr int kMaxCoachingAbility = 15;

// The third argument is unnamed and serves only to deduce Width, so the edit's maximum length
// comes from kMaxLength of the record field's own CFixedText type and follows that field's width.
template <size_t Width>
QLineEdit* NameEdit(QWidget* parent, const char* name, const CFixedText<Width>&) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(static_cast<int>(CFixedText<Width>::kMaxLength));
    return edit;
}

}  // namespace

// SStaffAbilityField takes its index as a template argument, so the runtime index is mapped to one
// of four instantiations. The constructor's loop over the four bars passes only 0..3, and any
// index above 2 lands on field 3. The change is labelled with the ability's name from
// kStaffAbilityNames.
void CManagerPage::ChangeAbility(size_t index, uint8_t value) {
    const std::string_view text = ui::kStaffAbilityNames[index];
    switch (index) {
        case 0:
            Change<SStaffAbilityField<0>>(text, value);
            break;
        case 1:
            Change<SStaffAbilityField<1>>(text, value);
            break;
        case 2:
            Change<SStaffAbilityField<2>>(text, value);
            break;
        default:
            Change<SStaffAbilityField<3>>(text, value);
            break;
    }
}

CManagerPage::CManagerPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      nationality_(new QComboBox(this)),
      birthDate_(new CDateFields(this)),
      age_(new QLabel(this)),
      nationalExperience_(new CLevelBar(ui::kLeagueExperienceNames, 0, this)),
      internationalExperience_(new CLevelBar(ui::kInternationalExperienceNames, 0, this)) {
    // A default CPlayer is used only as a source of field types for NameEdit; its values are never
    // read.
    const CPlayer shape;
    surname_ = NameEdit(this, "surname", shape.surname);
    firstName_ = NameEdit(this, "firstName", shape.firstName);
    nickname_ = NameEdit(this, "nickname", shape.nickname);
    nationality_->setObjectName(QStringLiteral("nationality"));
    birthDate_->setObjectName(QStringLiteral("birthDate"));
    age_->setObjectName(QStringLiteral("age"));
    nationalExperience_->setObjectName(QStringLiteral("nationalExperience"));
    internationalExperience_->setObjectName(QStringLiteral("internationalExperience"));
    FillChoices(nationality_, CountryChoices(World(), language, {}, Collation()));

    auto* names = new QFormLayout;
    names->addRow(Utf8(ui::kSurname), surname_);
    names->addRow(Utf8(ui::kFirstName), firstName_);
    names->addRow(Utf8(ui::kNickname), nickname_);
    names->addRow(Utf8(ui::kStaffNationality), nationality_);
    names->addRow(Utf8(ui::kBirthDate), birthDate_);
    names->addRow(Utf8(ui::kAge), age_);

    auto* coaching = new QGroupBox(Utf8(ui::kCoachingGroup), this);
    auto* coachingForm = new QFormLayout(coaching);
    // Each bar's lambda captures its index i by value, so after the loop ends it still knows which
    // ability it changes.
    for (size_t i = 0; i < abilities_.size(); ++i) {
        auto* bar = new CLevelBar({}, kMaxCoachingAbility, coaching);
        bar->setObjectName(QStringLiteral("ability%1").arg(i));
        coachingForm->addRow(Utf8(ui::kStaffAbilityNames[i]), bar);
        abilities_[i] = bar;
        connect(bar, &CLevelBar::valueEdited, this,
                [this, i](int value) { ChangeAbility(i, static_cast<uint8_t>(value)); });
    }

    auto* experience = new QGroupBox(Utf8(ui::kExperienceGroup), this);
    auto* experienceForm = new QFormLayout(experience);
    experienceForm->addRow(Utf8(ui::kNationalExperience), nationalExperience_);
    experienceForm->addRow(Utf8(ui::kInternationalExperienceShort), internationalExperience_);

    auto* languages = new QGroupBox(Utf8(ui::kLanguagesGroup), this);
    auto* languagesForm = new QFormLayout(languages);
    const std::vector<SChoice> languageChoices = LanguageChoices(World(), language);
    // Every language combo is filled from the same choice list, built once before the loop.
    for (size_t slot = 0; slot < languages_.size(); ++slot) {
        auto* combo = new QComboBox(languages);
        combo->setObjectName(QStringLiteral("language%1").arg(slot));
        FillChoices(combo, languageChoices);
        languagesForm->addRow(Utf8(ui::kLanguageSlotNames[slot]), combo);
        languages_[slot] = combo;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, slot] {
            // Nothing is stored while no record is loaded. The whole languages array is stored,
            // built by LanguagesAfterChoice from the stored person, the slot and the chosen value,
            // rather than writing only this slot.
            if (const CPlayer* person = Record()) {
                Change<SMemberField<&CPlayer::languages>>(
                    ui::kLanguagesGroup, LanguagesAfterChoice(*person, static_cast<int>(slot),
                                                              ValueOf(languages_[slot])));
                Refresh();  // an ignored or cleared choice shows what was stored
            }
        });
    }

    // Two by two: names top left, coaching top right, experience and languages below, with row 2
    // stretching so the groups stay at the top.
    auto* grid = new QGridLayout(this);
    grid->addLayout(names, 0, 0);
    grid->addWidget(coaching, 0, 1);
    grid->addWidget(experience, 1, 0);
    grid->addWidget(languages, 1, 1);
    grid->setRowStretch(2, 1);

    // textEdited, unlike textChanged, is emitted only for user edits, so each keystroke becomes
    // one Change and filling the edit from a record stores nothing.
    connect(surname_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::surname>>(ui::kSurname, ToRecord(text));
    });
    connect(firstName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::firstName>>(ui::kFirstName, ToRecord(text));
    });
    connect(nickname_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Change<SMemberField<&CPlayer::nickname>>(ui::kNickname, ToRecord(text));
    });
    // The nationality stored is the chosen item's value cast to uint8_t.
    connect(nationality_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::nationality>>(ui::kStaffNationality,
                                                    static_cast<uint8_t>(ValueOf(nationality_)));
    });
    connect(birthDate_, &CDateFields::dateEdited, this, [this](uint32_t day) {
        Change<SMemberField<&CPlayer::birthDate>>(ui::kBirthDate, day);
    });
    connect(nationalExperience_, &CLevelBar::valueEdited, this, [this](int value) {
        Change<SMemberField<&CPlayer::leagueExperience>>(ui::kNationalExperience,
                                                         static_cast<uint8_t>(value));
    });
    connect(internationalExperience_, &CLevelBar::valueEdited, this, [this](int value) {
        Change<SMemberField<&CPlayer::internationalExperience>>(ui::kInternationalExperienceShort,
                                                                static_cast<uint8_t>(value));
    });
}

// Writes each widget from the record. The age label is derived by AgeText from the world and the
// person and has no edit of its own.
void CManagerPage::Load(const CPlayer& person) {
    SetLineText(surname_, person.surname);
    SetLineText(firstName_, person.firstName);
    SetLineText(nickname_, person.nickname);
    SelectValue(nationality_, person.nationality);
    birthDate_->SetDate(person.birthDate);
    age_->setText(Utf8(AgeText(World(), person)));
    for (size_t i = 0; i < abilities_.size(); ++i) {
        // Bar i shows staffAbilities[i], the same index ChangeAbility uses for field i.
        abilities_[i]->SetValue(person.staffAbilities[i]);
    }
    nationalExperience_->SetValue(person.leagueExperience);
    internationalExperience_->SetValue(person.internationalExperience);
    for (size_t slot = 0; slot < languages_.size(); ++slot) {
        SelectValue(languages_[slot], person.languages[slot]);
    }
}

}  // namespace kadrex
