#pragma once
// The division name view: one text "Nom" in the frame "Division".

#include <QDialog>

class QLineEdit;

namespace kadrex {

class DlgDivisionName : public QDialog {
    Q_OBJECT

public:
    // `name` is record text.
    DlgDivisionName(const std::string& name, QWidget* parent = nullptr);

    std::string Name() const;

private:
    QLineEdit* name_ = nullptr;
};

}  // namespace kadrex
