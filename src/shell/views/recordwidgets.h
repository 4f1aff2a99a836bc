#pragma once
// Widgets for record fields: a line edit that takes only what the record can store
// (Windows-1252 characters, at most the field's width less its terminator), and setters that
// leave a widget alone when it already shows the value, so that refreshing a view after an
// edit never moves the cursor the user is typing with.

#include <QValidator>
#include <cstddef>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

namespace kadrex {

// Accepts text whose every character Windows-1252 holds.
class CRecordTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// A line edit for a text field of `width` bytes, terminator included.
QLineEdit* NewRecordLineEdit(QWidget* parent, size_t width);

void ShowText(QLineEdit* edit, const QString& text);
void ShowText(QPlainTextEdit* edit, const QString& text);
void ShowValue(QSpinBox* spin, int value);
void ShowChecked(QAbstractButton* button, bool checked);
// Selects the entry whose data is `value`; none (-1) when there is no such entry.
void ShowData(QComboBox* combo, int value);

}  // namespace kadrex
