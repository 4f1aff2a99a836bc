#pragma once
// The coefficient editor: a country's six coefficient values, each typed in points with two
// decimals and kept in hundredths.

#include <QDialog>
#include <array>

#include "competitions/coefficients.h"

class QLineEdit;
class QPushButton;

namespace kadrex {

class DlgCoefficientEditor : public QDialog {
    Q_OBJECT

public:
    DlgCoefficientEditor(const QString& country, const CoefficientValues& values,
                         QWidget* parent = nullptr);

    // The values as typed, in hundredths; a field that holds no value keeps its old one.
    CoefficientValues Values() const;
    QLineEdit* Field(int index) const { return fields_[static_cast<size_t>(index)]; }

private:
    void UpdateOk();

    CoefficientValues values_;
    std::array<QLineEdit*, kCoefficientValues> fields_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace kadrex
