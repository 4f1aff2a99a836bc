/*
 * Shows one club reference as a name label beside a choose button. The button opens the club
 * chooser, and a club it returns is shown and announced through `chosen`. SetClub only updates the
 * label.
 */
#include "world/views/clubreffield.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/personuitexts.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/personchoosers.h"

namespace kadrex {

CClubRefField::CClubRefField(const CWorld& world, int language, QWidget* parent)
    : QWidget(parent),
      world_(world),
      language_(language),
      name_(new QLabel(this)),
      choose_(new QPushButton(Utf8(ui::kBtnChoose), this)) {
    name_->setObjectName(QStringLiteral("clubName"));
    choose_->setObjectName(QStringLiteral("choose"));
    name_->setFrameShape(QFrame::StyledPanel);
    name_->setMinimumWidth(160);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name_, 1);
    layout->addWidget(choose_);
    // Focus given to the field goes to the button, since the name label takes no input.
    setFocusProxy(choose_);
    connect(choose_, &QPushButton::clicked, this, &CClubRefField::OpenChooser);
    // Fills the label for the initial reference 0 before any caller sets a club.
    SetClub(0);
}

void CClubRefField::SetClub(ClubRef club) {
    club_ = club;
    name_->setText(FromRecord(ClubRefName(world_, club, language_)));
}

void CClubRefField::Choose(ClubRef club) {
    SetClub(club);
    emit chosen(club);
}

void CClubRefField::OpenChooser() {
    // When the chooser returns no value, the current club stays and nothing is emitted.
    if (const std::optional<ClubRef> club = ChooseClub(this, world_, club_, language_)) {
        Choose(*club);
    }
}

}  // namespace kadrex
