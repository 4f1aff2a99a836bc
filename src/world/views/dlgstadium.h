#pragma once
// The stadium window ("Kadrex 06 - Stades"): name, city, whether it is a real stadium, and the
// places of its eight stands with the season-ticket and visitors' stands, on a copy. "Capacité
// totale" follows the places. OK runs the stadium checks; while one fails, the messages are
// shown under "Erreur !" and the window stays open.

#include <QDialog>
#include <array>
#include <functional>

#include "world/stadium.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kadrex {

class DlgStadium : public QDialog {
    Q_OBJECT

public:
    DlgStadium(const CStadium& stadium, QWidget* parent = nullptr);

    // The stadium as the window shows it.
    CStadium Stadium() const;
    // Where the messages of a failed check go; a message box titled "Erreur !" unless set.
    std::function<void(const QString& messages)> showErrors;

    void accept() override;

private:
    void UpdateTotal();

    CStadium stadium_;
    QLineEdit* name_ = nullptr;
    QLineEdit* city_ = nullptr;
    QCheckBox* real_ = nullptr;
    std::array<std::array<QSpinBox*, 3>, CStadium::kStands> places_{};
    std::array<QCheckBox*, CStadium::kStands> seasonTickets_{};
    std::array<QCheckBox*, CStadium::kStands> visitors_{};
    QLabel* total_ = nullptr;
};

}  // namespace kadrex
