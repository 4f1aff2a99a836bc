#pragma once
// The country settings ("Paramètres pays"): the pages "Informations générales", "Système de
// championnat", "Coupe", "Junior", "Arbitre", "Managers/Membres de CA dispo." and "Apparence"
// of one country of the current database, each shown afresh whenever it is brought to the
// front. OK confirms the page that is open and closes the view; Escape closes it without the
// open page's pending changes.

#include <QDialog>
#include <vector>

#include "world/views/countrypage.h"

class QTabWidget;

namespace kadrex {

class DlgCountrySettings : public QDialog {
    Q_OBJECT

public:
    DlgCountrySettings(CAppContext& app, CDocument& document, int country,
                       QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    // The page at `index` (0..6, in the order above).
    CountryPage* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    template <class T>
    T* PageAs(int index) const {
        return qobject_cast<T*>(Page(index));
    }

    void accept() override;

private:
    void OnPageChanged(int index);

    SCountryPageContext context_;
    QTabWidget* tabs_ = nullptr;
    std::vector<CountryPage*> pages_;
    int current_ = -1;
};

}  // namespace kadrex
