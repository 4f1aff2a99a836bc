#pragma once
// The referee window ("Kadrex 06 - Modifier Arbitre"): a referee's first name and surname and
// one of the seven particularities, on a copy; OK keeps the copy, Annuler drops it.

#include <QDialog>
#include <array>

#include "world/referee.h"

class QLineEdit;
class QRadioButton;

namespace kadrex {

class DlgReferee : public QDialog {
    Q_OBJECT

public:
    DlgReferee(const CReferee& referee, QWidget* parent = nullptr);

    // The referee as the window shows it.
    CReferee Referee() const;

private:
    CReferee referee_;
    QLineEdit* firstName_ = nullptr;
    QLineEdit* surname_ = nullptr;
    std::array<QRadioButton*, CReferee::kParticularityCount> particularities_{};
};

}  // namespace kadrex
