/*
 * A reusable window that shows a titled list of text lines in a read-only, selectable field with a
 * Close button. Show fills it, and Text returns what it shows.
 */
#include "shell/views/dlgerrorlist.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/views/qtext.h"

namespace kadrex {

// Close rejects the dialog; the text field takes all the room above the button row.
CDlgErrorList::CDlgErrorList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("errorList"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(620, 380);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("errorText"));
    text_->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

// Each line is followed by two line breaks, so entries are separated by an empty line and the text
// ends with one. An empty vector leaves the field empty. Show does not display the window; the
// caller does that.
void CDlgErrorList::Show(std::string_view title, const std::vector<std::string>& lines) {
    setWindowTitle(Utf8(title));
    QString text;
    for (const std::string& line : lines) {
        text += Utf8(line) + QStringLiteral("\n\n");
    }
    text_->setPlainText(text);
}

QString CDlgErrorList::Text() const {
    return text_->toPlainText();
}

}  // namespace kadrex
