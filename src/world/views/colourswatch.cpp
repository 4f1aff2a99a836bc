/*
 * Paints one kit palette colour in a small fixed-size box. It emits `clicked` for a left click
 * released inside the box, or for Space or Return, so it works by mouse and by keyboard.
 */
#include "world/views/colourswatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "assets/kit.h"

namespace kadrex {

CColourSwatch::CColourSwatch(QWidget* parent) : QWidget(parent) {
    setFixedSize(26, 22);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CColourSwatch::SetIndex(int index) {
    // Repaints only when the index really changes.
    if (index != index_) {
        index_ = index;
        update();
    }
}

void CColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(KitColourToArgb(index_)));
    // The outline takes the highlight colour while the swatch has focus, so keyboard focus stays
    // visible.
    painter.setPen(hasFocus() ? palette().highlight().color() : palette().dark().color());
    // Shrunk by one pixel because drawRect's outline reaches one pixel past the rectangle's width
    // and height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // Checking where the button is released lets the user cancel by dragging off the swatch first.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void CColourSwatch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) {
        emit clicked();
        return;
    }
    // Other keys go to the base class, which passes them on to the parent.
    QWidget::keyPressEvent(event);
}

}  // namespace kadrex
