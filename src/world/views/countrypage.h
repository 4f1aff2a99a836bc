#pragma once
// A page of the country settings ("Paramètres pays"). The container shows it for one country
// of one open database; the page reads the country when it is shown and changes it only by
// pushing commands to the database's document.

#include <QWidget>

namespace kadrex {

class CAppContext;
class CDocument;
class CWorld;

// Where a page works: the program, the document of the database and the country.
struct SCountryPageContext {
    CAppContext* app = nullptr;
    CDocument* document = nullptr;
    int country = 0;

    CWorld& World() const;
    // The language of the names shown and edited: the database's language.
    int Language() const;
};

class CountryPage : public QWidget {
    Q_OBJECT

public:
    CountryPage(const SCountryPageContext& context, QWidget* parent)
        : QWidget(parent), context_(context) {}

    // Shows the country's current state (the page is being shown).
    virtual void Refresh() = 0;
    // The page is left or the container confirmed: a page that collects its changes before
    // storing them stores them now.
    virtual void Commit() {}

protected:
    const SCountryPageContext& Context() const { return context_; }

private:
    SCountryPageContext context_;
};

}  // namespace kadrex
