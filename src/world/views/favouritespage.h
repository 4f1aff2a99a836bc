#pragma once
// The favourites page ("Favoris") of a manager: favourite club, favourite player (stored with
// the club that holds him), favourite formation and the club the person never works for.

#include "world/views/personpage.h"

class QLabel;
class QPushButton;

namespace kadrex {

class CBaseTextFile;
class CClubRefField;

class CFavouritesPage : public CPersonPage {
    Q_OBJECT

public:
    CFavouritesPage(CDocument& document, int language, QWidget* parent = nullptr);

    // The formation names (the support table "formation.txt"); numbers without it.
    void SetFormations(const CBaseTextFile* formations);
    // Takes the player as if the player chooser had returned him, shown in `shownClub`.
    void ChooseFavouritePlayer(ClubRef shownClub, PersonId player);

protected:
    void Load(const CPlayer& person) override;

private:
    CClubRefField* favouriteClub_;
    QLabel* favouritePlayer_;
    QPushButton* choosePlayer_;
    QComboBox* formation_;
    CClubRefField* neverWorksFor_;
};

}  // namespace kadrex
