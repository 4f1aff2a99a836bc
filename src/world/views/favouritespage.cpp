/*
 * Edits a person's favourites, which are fields of the CPlayer record, through the CPersonPage
 * base. Load copies the record into the widgets. Each widget signal passes the field's label text
 * and its new value to Change for that one field. The favourite player is picked with a player
 * chooser and stored together with the club he was chosen in; the label then shows his name and
 * that club. SetFormations refills the formation choices and reloads the page.
 */
#include "world/views/favouritespage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/cp1252.h"
#include "base/personuitexts.h"
#include "base/strings.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/clubreffield.h"
#include "world/views/personchoosers.h"
#include "world/world.h"

namespace kadrex {

CFavouritesPage::CFavouritesPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      favouriteClub_(new CClubRefField(World(), language, this)),
      favouritePlayer_(new QLabel(this)),
      choosePlayer_(new QPushButton(Utf8(ui::kBtnChoose), this)),
      formation_(new QComboBox(this)),
      neverWorksFor_(new CClubRefField(World(), language, this)) {
    favouriteClub_->setObjectName(QStringLiteral("favouriteClub"));
    favouritePlayer_->setObjectName(QStringLiteral("favouritePlayer"));
    favouritePlayer_->setFrameShape(QFrame::StyledPanel);
    choosePlayer_->setObjectName(QStringLiteral("choosePlayer"));
    formation_->setObjectName(QStringLiteral("formation"));
    neverWorksFor_->setObjectName(QStringLiteral("neverWorksFor"));
    // Fills the combo before any record is shown, so Load always has choices to select from.
    SetFormations(nullptr);

    auto* playerRow = new QHBoxLayout;
    playerRow->addWidget(favouritePlayer_, 1);
    playerRow->addWidget(choosePlayer_);
    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kFavouriteClub), favouriteClub_);
    form->addRow(Utf8(ui::kFavouritePlayer), playerRow);
    form->addRow(Utf8(ui::kFavouriteFormation), formation_);
    form->addRow(Utf8(ui::kNeverWorksFor), neverWorksFor_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);

    connect(favouriteClub_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::favouriteClub>>(ui::kFavouriteClub, club);
    });
    connect(neverWorksFor_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::neverSignsFor>>(ui::kNeverWorksFor, club);
    });
    // The combo's item data is read through ValueOf and narrowed to the uint8_t the field stores.
    connect(formation_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SMemberField<&CPlayer::favouriteFormation>>(
            ui::kFavouriteFormation, static_cast<uint8_t>(ValueOf(formation_)));
    });
    connect(choosePlayer_, &QPushButton::clicked, this, [this] {
        const CPlayer* person = Record();
        // The chooser opens on the person's nationality, or on 0 when no record is shown.
        const int country = person != nullptr ? person->nationality : 0;
        // A cancelled chooser returns an empty result and changes nothing.
        if (const auto chosen = ChoosePlayer(this, World(), country, true, Language())) {
            ChooseFavouritePlayer(chosen->club, chosen->person);
        }
    });
}

void CFavouritesPage::SetFormations(const CBaseTextFile* formations) {
    // The refill can replace the combo's items, so Refresh reselects the current record's
    // formation among the new choices.
    FillChoices(formation_, FormationChoices(formations));
    Refresh();
}

void CFavouritesPage::ChooseFavouritePlayer(ClubRef shownClub, PersonId player) {
    // FavouritePlayerChoice builds the stored value from the player and the club he was shown in.
    Change<SFavouritePlayerField>(ui::kFavouritePlayer,
                                  FavouritePlayerChoice(World(), player, shownClub));
    // Reloads the widgets, so the label shows the new player and club.
    Refresh();
}

void CFavouritesPage::Load(const CPlayer& person) {
    favouriteClub_->SetClub(person.favouriteClub);
    neverWorksFor_->SetClub(person.neverSignsFor);
    SelectValue(formation_, person.favouriteFormation);
    // An id of 0 means no favourite; a lookup that finds nobody also falls back to the no-club
    // text.
    const CPlayer* favourite =
        person.favouritePlayer != 0 ? World().FindPerson(person.favouritePlayer) : nullptr;
    favouritePlayer_->setText(
        favourite != nullptr
            ? Utf8(FormatText(
                  ui::kFavouritePlayerRow, Cp1252ToUtf8(PersonName(*favourite)),
                  Cp1252ToUtf8(ClubRefName(World(), person.favouritePlayerClub, Language()))))
            : Utf8(ui::kNoClubName));
}

}  // namespace kadrex
