/*
 * Builds line edits that accept only text a record field can store, and setters that touch a
 * widget only when its shown value differs. Each setter blocks the widget's signals while it sets
 * the value, so a refresh is not taken for a user edit. The validator converts the input to
 * Windows-1252 and rejects it when the conversion is not exact.
 */
#include "shell/views/recordwidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "base/cp1252.h"

namespace kadrex {

QValidator::State CRecordTextValidator::validate(QString& input, int&) const {
    const QByteArray utf8 = input.toUtf8();
    bool exact = true;
    // The converted bytes are discarded; only the exact flag decides, and Invalid makes the edit
    // refuse the change outright.
    Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), &exact);
    return exact ? Acceptable : Invalid;
}

QLineEdit* NewRecordLineEdit(QWidget* parent, size_t width) {
    auto* edit = new QLineEdit(parent);
    // The width counts the terminator: width 32 allows 31 characters, and width 0 gives 0 rather
    // than wrapping below zero.
    edit->setMaxLength(static_cast<int>(width > 0 ? width - 1 : 0));
    edit->setValidator(new CRecordTextValidator(edit));
    return edit;
}

void ShowText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

void ShowText(QPlainTextEdit* edit, const QString& text) {
    if (edit->toPlainText() != text) {
        const QSignalBlocker blocker(edit);
        edit->setPlainText(text);
    }
}

void ShowValue(QSpinBox* spin, int value) {
    if (spin->value() != value) {
        const QSignalBlocker blocker(spin);
        spin->setValue(value);
    }
}

void ShowChecked(QAbstractButton* button, bool checked) {
    if (button->isChecked() != checked) {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
}

void ShowData(QComboBox* combo, int value) {
    // findData gives -1 when no entry holds the value, which clears the selection.
    const int index = combo->findData(value);
    if (combo->currentIndex() != index) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

}  // namespace kadrex
