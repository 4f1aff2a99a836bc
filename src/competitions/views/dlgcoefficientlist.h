#pragma once
// The coefficient list "Coefficient européen": the European countries by their five-year
// coefficient, one line each; "&Modifier" (or a double click) opens the coefficient editor for
// the chosen country, whose OK is one undoable edit of the country.

#include <QDialog>
#include <functional>
#include <optional>

#include "competitions/coefficients.h"
#include "editing/document.h"

class QTreeWidget;

namespace kadrex {

class DlgCoefficientList : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    explicit DlgCoefficientList(CDocument& document, QWidget* parent = nullptr);
    ~DlgCoefficientList() override;

    QTreeWidget* List() const { return list_; }
    // How the six values of a country are edited: the coefficient editor unless replaced
    // (tests answer without a modal view). Nothing when cancelled.
    std::function<std::optional<CoefficientValues>(int country, const CoefficientValues& values)>
        editValues;

    // "&Modifier" on the chosen line.
    void ModifySelected();

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void Fill();

    CDocument& document_;
    QTreeWidget* list_;
};

}  // namespace kadrex
