/*
 * Asks for one division name in a single capped text field; the caller reads Name() after the
 * dialog is accepted.
 */
#include "competitions/views/dlgdivisionname.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/uitexts.h"
#include "competitions/leaguedata.h"
#include "shell/views/qtext.h"

namespace kadrex {

DlgDivisionName::DlgDivisionName(const std::string& name, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgDivisionName"));
    setWindowTitle(Utf8(ui::kDivisionFrame));
    auto* frame = new QGroupBox(Utf8(ui::kDivisionFrame), this);
    auto* form = new QFormLayout(frame);
    name_ = new QLineEdit(FromRecord(name), frame);
    name_->setObjectName(QStringLiteral("name"));
    // Typing stops at kMaxLeagueNameLength characters of the field's text, counted before
    // conversion to record text.
    name_->setMaxLength(int(kMaxLeagueNameLength));
    form->addRow(Utf8(ui::kDivisionName), name_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
}

// Converts on each call, so it reports the field's current text even if the view was cancelled.
std::string DlgDivisionName::Name() const {
    return ToRecord(name_->text());
}

}  // namespace kadrex
