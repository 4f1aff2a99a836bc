/*
 * Builds the player editor's summary page and keeps its widgets in step with one player record.
 * The constructor lays out a form with the positions label, a grid of one label per position, the
 * shirt number, talent, special bonus, ability with its compute button and comment. It connects
 * each editor to a Change call that writes one field of the record under that row's label text.
 * Load fills every widget from a record; edits made on the page reach the record only through
 * those Change calls.
 */
#include "world/views/playersummarypage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/player.h"

namespace kadrex {

namespace {

// Shirt numbers a squad uses.
constexpr int kFirstShirt = 1;
constexpr int kLastShirt = 99;
// Strength labels per grid row: position index p goes to row p / 6, column p % 6, so index 13 sits
// in row 2, column 1.
constexpr int kValueColumns = 6;

// Joins the names of the record's positions with ", ". A stored value outside 1..kPositionCount,
// such as 0, is skipped, so positions {3, 0, ...} show one name; the value indexes kPositionNames
// as it stands, 1-based.
QString PositionsText(const CPlayer& person) {
    QStringList names;
    for (uint8_t position : person.positions) {
        if (position >= 1 && position <= CPlayer::kPositionCount) {
            names << Utf8(ui::kPositionNames[position]);
        }
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

CPlayerSummaryPage::CPlayerSummaryPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      positions_(new QLabel(this)),
      shirtNumber_(new QSpinBox(this)),
      talent_(new QComboBox(this)),
      specialBonus_(new QComboBox(this)),
      comment_(new QPlainTextEdit(this)),
      ability_(new QLabel(this)),
      computePotential_(new QPushButton(Utf8(ui::kComputePotential), this)) {
    positions_->setObjectName(QStringLiteral("positions"));
    shirtNumber_->setObjectName(QStringLiteral("shirtNumber"));
    talent_->setObjectName(QStringLiteral("talent"));
    specialBonus_->setObjectName(QStringLiteral("specialBonus"));
    comment_->setObjectName(QStringLiteral("comment"));
    ability_->setObjectName(QStringLiteral("ability"));
    computePotential_->setObjectName(QStringLiteral("computePotential"));
    // Nothing outside 1..99 can be entered, so the uint8_t cast in the shirt-number handler never
    // truncates.
    shirtNumber_->setRange(kFirstShirt, kLastShirt);
    // All seventeen at a glance, in rows.
    auto* values = new QWidget(this);
    values->setObjectName(QStringLiteral("positionValues"));
    auto* valuesGrid = new QGridLayout(values);
    valuesGrid->setContentsMargins(0, 0, 0, 0);
    // Labels are pushed in position order, so strengths_[i] receives entry i of
    // PositionStrengthTexts in Load; object names count from 1 (positionValue1, positionValue2,
    // ...).
    for (int position = 0; position < CPlayer::kPositionCount; ++position) {
        auto* label = new QLabel(values);
        label->setObjectName(QStringLiteral("positionValue%1").arg(position + 1));
        valuesGrid->addWidget(label, position / kValueColumns, position % kValueColumns);
        strengths_.push_back(label);
    }
    FillChoices(talent_, LabelChoices(ui::kTalentNames));
    FillChoices(specialBonus_, LabelChoices(ui::kSpecialBonusNames));

    auto* abilityRow = new QHBoxLayout;
    abilityRow->addWidget(ability_, 1);
    abilityRow->addWidget(computePotential_);
    auto* form = new QFormLayout(this);
    form->addRow(Utf8(ui::kPositions), positions_);
    form->addRow(Utf8(ui::kOtherPositionValues), values);
    form->addRow(Utf8(ui::kShirtNumber), shirtNumber_);
    form->addRow(Utf8(ui::kTalent), talent_);
    form->addRow(Utf8(ui::kSpecialBonus), specialBonus_);
    form->addRow(Utf8(ui::kAbility), abilityRow);
    form->addRow(Utf8(ui::kComment), comment_);

    // Writes the first shirt number, the one Load shows from shirtNumbers[0].
    connect(shirtNumber_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SFirstShirtNumberField>(ui::kShirtNumber, static_cast<uint8_t>(value));
    });
    // Talent shares the stored talentFoot value with the foot, so the chosen talent is merged into
    // the record's current talentFoot by TalentFootWithTalent; with no record loaded nothing is
    // written.
    connect(talent_, &QComboBox::currentIndexChanged, this, [this] {
        if (const CPlayer* person = Record()) {
            Change<SMemberField<&CPlayer::talentFoot>>(
                ui::kTalent, TalentFootWithTalent(person->talentFoot, ValueOf(talent_)));
        }
    });
    connect(specialBonus_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::specialBonus>>(ui::kSpecialBonus,
                                                     static_cast<uint8_t>(ValueOf(specialBonus_)));
    });
    connect(comment_, &QPlainTextEdit::textChanged, this,
            [this] { Change<SMemberField<&CPlayer::comment>>(ui::kComment, CommentOf(comment_)); });
    // Stores ComputedAbility of the current record as its ability, under the button's text; with
    // no record the click does nothing.
    connect(computePotential_, &QPushButton::clicked, this, [this] {
        if (const CPlayer* person = Record()) {
            Change<SMemberField<&CPlayer::ability>>(ui::kComputePotential,
                                                    ComputedAbility(*person));
        }
    });
}

void CPlayerSummaryPage::Load(const CPlayer& person) {
    positions_->setText(PositionsText(person));
    // Only as many labels as both lists hold are set; if fewer texts come back, the remaining
    // labels keep the text of the previous person.
    const std::vector<std::string> strengths = PositionStrengthTexts(person);
    for (size_t i = 0; i < strengths.size() && i < strengths_.size(); ++i) {
        strengths_[i]->setText(Utf8(strengths[i]));
    }
    {
        // Blocked so that setValue does not emit valueChanged, which would write the shown number
        // back as a user edit.
        const QSignalBlocker block(shirtNumber_);
        shirtNumber_->setValue(person.shirtNumbers[0]);
    }
    SelectValue(talent_, person.Talent());
    SelectValue(specialBonus_, person.specialBonus);
    SetCommentText(comment_, person.comment);
    ability_->setText(QString::number(person.ability));
}

}  // namespace kadrex
