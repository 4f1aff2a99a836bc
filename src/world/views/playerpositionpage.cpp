/*
 * Builds the position page of the player editor: position combos split into a main row of three
 * and an other row, a row of language combos, level bars for foot and the two experience values,
 * and a tactical-education spin box. Position combos record their raw selection in choices_ and
 * write PositionsFromChoices(choices_) as the positions. Load keeps choices_ while it still
 * belongs to the same person and still yields the stored positions, so the user's own slot
 * selections stay on screen. Language combos write LanguagesAfterChoice for the whole record and
 * then call Refresh.
 */
#include "world/views/playerpositionpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/levelbar.h"

namespace kadrex {

namespace {

// The tactical education the spin control offers (the record's default is 3).
constexpr int kMaxTacticalEducation = 10;

}  // namespace

CPlayerPositionPage::CPlayerPositionPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      foot_(new CLevelBar(ui::kFootNames, 0, this)),
      leagueExperience_(new CLevelBar(ui::kLeagueExperienceNames, 0, this)),
      internationalExperience_(new CLevelBar(ui::kInternationalExperienceNames, 0, this)),
      tacticalEducation_(new QSpinBox(this)) {
    foot_->setObjectName(QStringLiteral("foot"));
    leagueExperience_->setObjectName(QStringLiteral("leagueExperience"));
    internationalExperience_->setObjectName(QStringLiteral("internationalExperience"));
    tacticalEducation_->setObjectName(QStringLiteral("tacticalEducation"));
    tacticalEducation_->setRange(0, kMaxTacticalEducation);

    const std::vector<SChoice> positionChoices = LabelChoices(ui::kPositionNames);
    auto* main = new QGroupBox(Utf8(ui::kMainPositions), this);
    auto* mainRow = new QHBoxLayout(main);
    auto* other = new QGroupBox(Utf8(ui::kOtherPositions), this);
    auto* otherRow = new QHBoxLayout(other);
    // The first three slots go to the main row and the remaining slots to the other row.
    for (size_t slot = 0; slot < positions_.size(); ++slot) {
        QComboBox*& combo = positions_[slot];
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("position%1").arg(slot));
        FillChoices(combo, positionChoices);
        (slot < 3 ? mainRow : otherRow)->addWidget(combo);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, slot] {
            // The slot's raw selection is stored before the conversion, so Load can tell whether
            // the stored positions still come from these selections.
            choices_[slot] = static_cast<uint8_t>(ValueOf(positions_[slot]));
            Change<SMemberField<&CPlayer::positions>>(ui::kPositions,
                                                      PositionsFromChoices(choices_));
        });
    }

    auto* languageRow = new QHBoxLayout;
    const std::vector<SChoice> languageChoices = LanguageChoices(World(), language);
    for (size_t slot = 0; slot < languages_.size(); ++slot) {
        QComboBox*& combo = languages_[slot];
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("language%1").arg(slot));
        FillChoices(combo, languageChoices);
        languageRow->addWidget(combo);
        // A language choice is turned into a whole languages value by LanguagesAfterChoice from
        // the full record and the slot, so with no record loaded nothing is written.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, slot] {
            if (const CPlayer* person = Record()) {
                Change<SMemberField<&CPlayer::languages>>(
                    ui::kLanguage, LanguagesAfterChoice(*person, static_cast<int>(slot),
                                                        ValueOf(languages_[slot])));
                Refresh();  // an ignored or cleared choice shows what was stored
            }
        });
    }

    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kPreferredFoot), foot_);
    form->addRow(Utf8(ui::kLeagueExperience), leagueExperience_);
    form->addRow(Utf8(ui::kPlayerInternationalExperience), internationalExperience_);
    form->addRow(Utf8(ui::kLanguage), languageRow);
    form->addRow(Utf8(ui::kTacticalEducation), tacticalEducation_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main);
    layout->addWidget(other);
    layout->addLayout(form);
    layout->addStretch(1);

    // Foot shares talentFoot with the junior flag of the personal page, so the new value is built
    // from the stored talentFoot.
    connect(foot_, &CLevelBar::valueEdited, this, [this](int foot) {
        if (const CPlayer* person = Record()) {
            Change<SMemberField<&CPlayer::talentFoot>>(
                ui::kPreferredFoot, TalentFootWithFoot(person->talentFoot, foot));
        }
    });
    connect(leagueExperience_, &CLevelBar::valueEdited, this, [this](int value) {
        Change<SPlayerLeagueExperienceField>(ui::kLeagueExperience, static_cast<uint8_t>(value));
    });
    connect(internationalExperience_, &CLevelBar::valueEdited, this, [this](int value) {
        Change<SPlayerInternationalExperienceField>(ui::kPlayerInternationalExperience,
                                                    static_cast<uint8_t>(value));
    });
    // The spin range of 0 to kMaxTacticalEducation keeps this uint8_t cast lossless.
    connect(tacticalEducation_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<STacticalEducationField>(ui::kTacticalEducation, static_cast<uint8_t>(value));
    });
}

void CPlayerPositionPage::Load(const CPlayer& person) {
    // choices_ is reset when the person changes or when the stored positions no longer match what
    // the selections produce, as after an edit made elsewhere. Otherwise the raw selections
    // remain, even where they produce the same stored positions in another form.
    if (choicesOf_ != person.id || PositionsFromChoices(choices_) != person.positions) {
        choices_ = person.positions;  // another person, or changed elsewhere
        choicesOf_ = person.id;
    }
    for (size_t slot = 0; slot < positions_.size(); ++slot) {
        SelectValue(positions_[slot], choices_[slot]);
    }
    for (size_t slot = 0; slot < languages_.size(); ++slot) {
        // Each language combo shows the stored language of its own slot.
        SelectValue(languages_[slot], person.languages[slot]);
    }
    foot_->SetValue(person.Foot());
    leagueExperience_->SetValue(person.leagueExperience);
    internationalExperience_->SetValue(person.internationalExperience);
    // The blocker keeps setValue from emitting valueChanged and recording the loaded value as a
    // tactical-education edit.
    const QSignalBlocker block(tacticalEducation_);
    tacticalEducation_->setValue(person.tacticalEducation);
}

}  // namespace kadrex
