#pragma once
// The colour picker "Choix équipement": the 64 kit colours as an 8 x 8 grid; a click on a cell
// chooses its colour and closes the picker, "Annuler" closes it without a choice.

#include <QDialog>
#include <optional>

class QPushButton;

namespace kadrex {

class CDlgKitColourPicker : public QDialog {
    Q_OBJECT
public:
    // `current` is framed in the grid.
    explicit CDlgKitColourPicker(int current, QWidget* parent = nullptr);

    // The chosen palette index once the picker was confirmed.
    std::optional<int> Chosen() const { return chosen_; }
    // The grid, whose top-left corner the cell geometry counts from.
    QWidget* Grid() const { return grid_; }

    // Opens the picker centred on the mouse and waits for it: the chosen index, or nothing.
    static std::optional<int> Choose(int current, QWidget* parent);

private:
    void OnGridClicked(QPoint position);

    QWidget* grid_;
    QPushButton* cancel_;
    std::optional<int> chosen_;
};

}  // namespace kadrex
