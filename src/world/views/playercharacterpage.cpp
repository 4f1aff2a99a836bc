/*
 * Builds the character page of the player editor: a playing-style combo, a grid of trait check
 * boxes, one per trait name, and a note field. Each control's change signal becomes one Change of
 * a single CPlayer member. Load copies a record back into the controls and blocks the trait boxes'
 * signals while it does, so loading is never recorded as an edit.
 */
#include "world/views/playercharacterpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/player.h"

namespace kadrex {

namespace {

// The trait boxes fill rows of three; bit 7, for example, lands in row 7 / 3 = 2, column 7 % 3 =
// 1.
constexpr int kTraitColumns = 3;

}  // namespace

CPlayerCharacterPage::CPlayerCharacterPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      style_(new QComboBox(this)),
      note_(new QPlainTextEdit(this)) {
    style_->setObjectName(QStringLiteral("playingStyle"));
    note_->setObjectName(QStringLiteral("note"));
    FillChoices(style_, LabelChoices(ui::kPlayingStyleNames));

    auto* traits = new QGroupBox(Utf8(ui::kTraits), this);
    auto* grid = new QGridLayout(traits);
    // The index serves three purposes: it picks the name in ui::kTraitNames, it is the box's slot
    // in traits_, and it is the bit position in CPlayer::traits.
    for (size_t bit = 0; bit < traits_.size(); ++bit) {
        auto* box = new QCheckBox(Utf8(ui::kTraitNames[bit]), traits);
        box->setObjectName(QStringLiteral("trait%1").arg(bit));
        grid->addWidget(box, static_cast<int>(bit) / kTraitColumns,
                        static_cast<int>(bit) % kTraitColumns);
        traits_[bit] = box;
        // The captured bit selects the one bit to change, and the rest comes from the stored
        // traits; for bit 4 the mask is 1 << 4 = 16, so toggling on sets only that bit.
        connect(box, &QCheckBox::toggled, this, [this, bit](bool on) {
            // With no record loaded, a toggle changes nothing.
            if (const CPlayer* person = Record()) {
                Change<SMemberField<&CPlayer::traits>>(
                    ui::kTraitNames[bit], WithBits(person->traits, uint32_t{1} << bit, on));
            }
        });
    }
    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kPlayingStyle), style_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(traits);
    layout->addWidget(new QLabel(Utf8(ui::kNote), this));
    layout->addWidget(note_, 1);

    connect(style_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::playingStyle>>(ui::kPlayingStyle,
                                                     static_cast<uint8_t>(ValueOf(style_)));
    });
    connect(note_, &QPlainTextEdit::textChanged, this,
            [this] { Change<SMemberField<&CPlayer::comment>>(ui::kNote, CommentOf(note_)); });
}

void CPlayerCharacterPage::Load(const CPlayer& person) {
    SelectValue(style_, person.playingStyle);
    for (size_t bit = 0; bit < traits_.size(); ++bit) {
        // The blocker keeps setChecked from emitting toggled, which would otherwise write the
        // loaded value back as a trait edit.
        const QSignalBlocker block(traits_[bit]);
        traits_[bit]->setChecked(person.HasTrait(static_cast<int>(bit)));
    }
    SetCommentText(note_, person.comment);
}

}  // namespace kadrex
