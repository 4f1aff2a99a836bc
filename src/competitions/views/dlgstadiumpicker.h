#pragma once
// The stadium picker "Choix du stade": a country holding clubs, then one of its stadiums. The
// result is a stadium reference (country × 65,536 + stadium number).

#include <QDialog>
#include <cstdint>

class QComboBox;
class QListWidget;

namespace kadrex {

class CWorld;

class DlgStadiumPicker : public QDialog {
    Q_OBJECT

public:
    // Opens on `country` (when it holds clubs) with the stadium of `reference` chosen when its
    // country and number match; names in `language`.
    DlgStadiumPicker(const CWorld& world, int language, int country, uint32_t reference,
                     QWidget* parent = nullptr);

    // The chosen stadium's reference; 0 while none is chosen.
    uint32_t Result() const { return result_; }
    QComboBox* Countries() const { return countries_; }
    QListWidget* Stadiums() const { return stadiums_; }

private:
    void FillStadiums(uint32_t preselect);

    const CWorld& world_;
    QComboBox* countries_;
    QListWidget* stadiums_;
    uint32_t result_ = 0;
};

}  // namespace kadrex
