/*
 * Edits a country's coefficient values, one line edit per value, all sharing one validator. The OK
 * button is enabled only while every field holds acceptable input. Values lays the parsed texts
 * over the values the dialog was opened with.
 */
#include "competitions/views/dlgcoefficienteditor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QValidator>

#include "base/competitiontexts.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// Accepts what ParseCoefficient reads; anything else made of digits and one separator is on
// its way there.
class CCoefficientValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Acceptable means ParseCoefficient reads the text. Intermediate means it fits the pattern of
    // up to three digits, an optional "." or "," and up to two decimals, with spaces around it,
    // such as "12,". Anything else is Invalid and cannot be typed.
    State validate(QString& input, int&) const override {
        if (ParseCoefficient(ToRecord(input))) {
            return Acceptable;
        }
        // Static, so the pattern is built once for all fields and calls.
        static const QRegularExpression partial(
            QStringLiteral("^\\s*\\d{0,3}([.,]\\d{0,2})?\\s*$"));
        return partial.match(input).hasMatch() ? Intermediate : Invalid;
    }
};

}  // namespace

DlgCoefficientEditor::DlgCoefficientEditor(const QString& country, const CoefficientValues& values,
                                           QWidget* parent)
    : QDialog(parent), values_(values) {
    setObjectName(QStringLiteral("DlgCoefficientEditor"));
    setWindowTitle(Utf8(ui::kCoefficientTitle) + QStringLiteral(" \u2014 ") + country);
    auto* form = new QFormLayout;
    // One validator, owned by the dialog, serves every field.
    auto* validator = new CCoefficientValidator(this);
    for (int i = 0; i < kCoefficientValues; ++i) {
        auto* field = new QLineEdit(Utf8(FormatCoefficient(values[static_cast<size_t>(i)])), this);
        field->setObjectName(QStringLiteral("coefficient%1").arg(i));
        field->setValidator(validator);
        field->setAlignment(Qt::AlignRight);
        // OK is re-evaluated only when a text changes, so it starts enabled.
        connect(field, &QLineEdit::textChanged, this, &DlgCoefficientEditor::UpdateOk);
        fields_[static_cast<size_t>(i)] = field;
        // The headings are shifted by one because the first of kCoefficientColumns titles the
        // list's name column.
        form->addRow(Utf8(ui::kCoefficientColumns[static_cast<size_t>(i) + 1]), field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

CoefficientValues DlgCoefficientEditor::Values() const {
    // Starts from the given values, so a field that does not parse keeps its old value.
    CoefficientValues values = values_;
    for (int i = 0; i < kCoefficientValues; ++i) {
        if (const auto typed =
                ParseCoefficient(ToRecord(fields_[static_cast<size_t>(i)]->text()))) {
            values[static_cast<size_t>(i)] = *typed;
        }
    }
    return values;
}

void DlgCoefficientEditor::UpdateOk() {
    bool complete = true;
    for (const QLineEdit* field : fields_) {
        complete = complete && field->hasAcceptableInput();
    }
    ok_->setEnabled(complete);
}

}  // namespace kadrex
