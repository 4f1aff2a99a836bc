#pragma once
// The editor of one manager, president or additional manager: the manager page and the
// favourites page. It follows changes made elsewhere.

#include <QDialog>

#include "editing/document.h"
#include "world/ids.h"

class QTabWidget;

namespace kadrex {

class CBaseTextFile;
class CFavouritesPage;
class CManagerPage;

class DlgManagerEditor : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    DlgManagerEditor(CDocument& document, PersonId person, int language, QWidget* parent = nullptr);
    ~DlgManagerEditor() override;

    // The formation names of the favourites page (the support table "formation.txt").
    void SetFormations(const CBaseTextFile* formations);

    CManagerPage* ManagerPage() const { return manager_; }
    CFavouritesPage* FavouritesPage() const { return favourites_; }
    QTabWidget* Pages() const { return pages_; }

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    CDocument& document_;
    PersonId person_;
    QTabWidget* pages_;
    CManagerPage* manager_;
    CFavouritesPage* favourites_;
};

}  // namespace kadrex
