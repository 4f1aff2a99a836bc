/*
 * Builds the one-line text prompt from one tab-separated string holding caption, prompt and
 * default. It caps the edit at maxLength and keeps OK disabled while the trimmed text is empty.
 * Text returns the edit's text untrimmed.
 */
#include "shell/views/dlgtextinput.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

CDlgTextInput::CDlgTextInput(std::string_view texts, int maxLength, QWidget* parent)
    : QDialog(parent) {
    // QStringList::value gives an empty string for a missing part, so "Title\tName" shows an empty
    // default.
    const QStringList parts = Utf8(texts).split(QLatin1Char('\t'));
    setWindowTitle(parts.value(0));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(380);

    prompt_ = new QLabel(parts.value(1), this);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(maxLength);
    // The default is cut to maxLength: a 40-character default with maxLength 30 keeps its first
    // 30.
    edit_->setText(parts.value(2).left(maxLength));
    // Selected, so the first keystroke replaces the default.
    edit_->selectAll();
    prompt_->setBuddy(edit_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty name creates nothing: OK waits for text.
    auto updateOk = [this] {
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(!edit_->text().trimmed().isEmpty());
    };
    connect(edit_, &QLineEdit::textChanged, this, updateOk);
    // Run once here so OK starts disabled when the default is empty or only spaces.
    updateOk();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(edit_);
    layout->addSpacing(6);
    layout->addWidget(buttons_);
}

QString CDlgTextInput::Text() const {
    return edit_->text();
}

}  // namespace kadrex
