#pragma once
// The continental settings "Paramètres continent": the European page ("Coupes d’Europe": the
// names of the two club cups and the "Coupe IT", their holders and final venues, and the
// coefficient list) and one page per other continent (its cup's name and winner). The view
// works on a copy of the rules record and hands it back as one undoable edit on OK.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "world/ids.h"
#include "world/rules.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace kadrex {

class CDocument;

class DlgContinentSettings : public QDialog {
    Q_OBJECT

public:
    explicit DlgContinentSettings(CDocument& document, QWidget* parent = nullptr);

    // The copy being edited.
    const CRules& Rules() const { return rules_; }
    QTabWidget* Pages() const { return pages_; }

    // How a holder and a venue are chosen: the club picker and the stadium picker unless
    // replaced (tests answer without a modal view). Nothing when cancelled.
    std::function<std::optional<ClubRef>(ClubRef current)> chooseClub;
    std::function<std::optional<uint32_t>(uint32_t current)> chooseStadium;
    // How the coefficient list is opened ("Coefficient européen").
    std::function<void()> openCoefficients;

    // "Choisir" / "Sélectionner" of a holder and "Choisir" of a final venue.
    void ChooseHolder(int continent, int cup);
    void ChooseVenue(int cup);

    void accept() override;

private:
    void ShowHoldersAndVenues();

    CDocument& document_;
    int language_;
    CRules rules_;
    QTabWidget* pages_;
    // Europe: the two cups' and the "Coupe IT" names; the other continents: their cup's name.
    std::array<QLineEdit*, 3> europeNames_{};
    std::array<QLineEdit*, 6> cupNames_{};
    std::array<QLabel*, 2> europeHolders_{};
    std::array<QLabel*, 2> europeVenues_{};
    std::array<QLabel*, 6> winners_{};
};

}  // namespace kadrex
