#pragma once
// The club editor's page "Logo": the club's badge picture and path, "Parcourir..." to choose
// another badge in the badge chooser, and the two colour choices "Couleurs du club" and
// "Couleur des produits dérivés". Every change is one command of the club's document.

#include <QWidget>

#include "editing/document.h"
#include "world/ids.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kadrex {

class CAppContext;
struct CClub;

class CClubBadgePage : public QWidget, private CDocumentListener {
    Q_OBJECT
public:
    // Shows club `club` of `document` (the current database of `context`, whose support tables
    // and badge places it uses).
    CClubBadgePage(CAppContext& context, CDocument& document, ClubId club,
                   QWidget* parent = nullptr);
    ~CClubBadgePage() override;

    // Opens the badge chooser on the club's badge; a confirmed choice becomes the club's badge
    // (none: no badge).
    void Browse();

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    const CClub* Club() const;
    void Refresh();
    void OnColourChosen(int byte, QListWidget* list);

    CAppContext& context_;
    CDocument& document_;
    ClubId club_;
    QLabel* picture_;
    QLabel* fileName_;
    QPushButton* browse_;
    QListWidget* teamColours_;
    QListWidget* merchandiseColours_;
    bool refreshing_ = false;
};

}  // namespace kadrex
