/*
 * Pairs a horizontal scroll bar with a label that names its current level. When the user moves the
 * bar, the label updates and valueEdited is emitted; SetValue moves the bar silently. names_ is
 * only a span, so the name array must outlive the widget.
 */
#include "world/views/levelbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "shell/views/qtext.h"

namespace kadrex {

CLevelBar::CLevelBar(std::span<const std::string_view> names, int top, QWidget* parent)
    : QWidget(parent),
      names_(names),
      bar_(new QScrollBar(Qt::Horizontal, this)),
      label_(new QLabel(this)) {
    bar_->setObjectName(QStringLiteral("bar"));
    label_->setObjectName(QStringLiteral("level"));
    // With names, the range is 0 to size - 1; for example, three names give 0..2. With no names,
    // the range is 0..top.
    bar_->setRange(0, names.empty() ? top : static_cast<int>(names.size()) - 1);
    bar_->setPageStep(1);
    bar_->setMinimumWidth(120);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_, 1);
    layout->addWidget(label_, 1);
    setFocusProxy(bar_);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        ShowName(value);
        emit valueEdited(value);
    });
    // The label is filled for level 0, the bar's starting value, before any SetValue.
    ShowName(0);
}

void CLevelBar::SetValue(int value) {
    const QSignalBlocker block(bar_);
    bar_->setValue(value);
    // Shows the bar's value rather than the argument, because the bar clamps out-of-range input.
    // For example, 9 on a 0..2 bar shows level 2.
    ShowName(bar_->value());
}

int CLevelBar::Value() const {
    return bar_->value();
}

void CLevelBar::ShowName(int value) {
    if (value >= 0 && static_cast<size_t>(value) < names_.size()) {
        label_->setText(Utf8(names_[static_cast<size_t>(value)]));
    } else {
        // Levels without a name, as in a bar built with no names, show as plain numbers.
        label_->setText(QString::number(value));
    }
}

}  // namespace kadrex
