/*
 * Shows the kit palette as a grid of painted cells in a modal dialog and turns a left click into a
 * palette index. The grid widget only paints and passes click positions up; the dialog maps a
 * position to an index with PickerIndexAt, stores it in chosen_ and accepts. Choose builds the
 * dialog, centres it on the mouse cursor, runs it modally and returns the stored index only when
 * the dialog was accepted.
 */
#include "world/views/dlgkitcolourpicker.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "assets/kit.h"
#include "assets/kitpagemodel.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// The 8 x 8 cells, drawn where the picker's geometry puts them.
class CPaletteGrid : public QWidget {
public:
    // `current` is the index framed when painting; `clicked` receives positions in the grid's own
    // coordinates.
    CPaletteGrid(int current, std::function<void(QPoint)> clicked, QWidget* parent)
        : QWidget(parent), current_(current), clicked_(std::move(clicked)) {
        setObjectName(QStringLiteral("paletteGrid"));
        // A fixed size keeps the rectangles from PickerCellRect in the same place as the positions
        // PickerIndexAt reads.
        setFixedSize(kPickerWidth, kPickerHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int index = 0; index < kKitPaletteSize; ++index) {
            const SPickerCell cell = PickerCellRect(index);
            const QRect area(cell.x, cell.y, cell.width, cell.height);
            // Each cell is filled with the ARGB value of its palette index.
            painter.fillRect(area, QColor::fromRgb(KitColourToArgb(index)));
            if (index == current_) {
                // The current colour: a black and a white frame, seen on any colour.
                painter.setPen(QPen(Qt::black, 2));
                // Both frames are inset from the cell's edges, so neither spills onto a
                // neighbouring cell.
                painter.drawRect(area.adjusted(1, 1, -1, -1));
                painter.setPen(QPen(Qt::white, 1));
                painter.drawRect(area.adjusted(3, 3, -4, -4));
            } else {
                // Other cells get a thin outline in the palette's dark colour; the -1 keeps
                // drawRect's far edges inside the cell.
                painter.setPen(palette().dark().color());
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            // Only the left button chooses; the point is grid-relative, the origin that the cell
            // geometry counts from.
            clicked_(event->position().toPoint());
        }
    }

private:
    int current_;
    std::function<void(QPoint)> clicked_;
};

}  // namespace

CDlgKitColourPicker::CDlgKitColourPicker(int current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Utf8(ui::kColourPickerTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The grid is a child of the dialog, so the captured `this` outlives every click it reports.
    grid_ = new CPaletteGrid(
        current, [this](QPoint p) { OnGridClicked(p); }, this);
    cancel_ = new QPushButton(Utf8(ui::kBtnCancel), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog keeps its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgKitColourPicker::OnGridClicked(QPoint position) {
    // A click that PickerIndexAt maps to no cell leaves the dialog open with nothing chosen.
    if (const std::optional<int> index = PickerIndexAt(position.x(), position.y())) {
        chosen_ = *index;
        accept();
    }
}

std::optional<int> CDlgKitColourPicker::Choose(int current, QWidget* parent) {
    CDlgKitColourPicker picker(current, parent);
    // Sized first so that width() and height() used for centring are final.
    picker.adjustSize();
    picker.move(QCursor::pos() - QPoint(picker.width() / 2, picker.height() / 2));
    // Cancel, Escape or closing the window all reject and give no index.
    if (picker.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return picker.Chosen();
}

}  // namespace kadrex
