/*
 * Edits a referee's first name, surname and particularity on a private copy, in a modal window
 * whose OK and Cancel buttons accept or reject it. The constructor fills the widgets from the
 * copy, and Referee() later reads them back onto that same copy. Fields the window does not show
 * therefore keep their values, and the caller alone decides whether to use the result.
 */
#include "world/views/dlgreferee.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

DlgReferee::DlgReferee(const CReferee& referee, QWidget* parent)
    : QDialog(parent), referee_(referee) {
    setObjectName(QStringLiteral("DlgReferee"));
    setWindowTitle(Utf8(ui::kRefereeWindowTitle));
    auto* names = new QGroupBox(Utf8(ui::kRefereeGroup), this);
    auto* form = new QFormLayout(names);
    firstName_ = new QLineEdit(FromRecord(referee.firstName), names);
    firstName_->setObjectName(QStringLiteral("firstName"));
    // Typing is capped at the kMaxLength characters that the record field's type declares.
    firstName_->setMaxLength(int(decltype(referee.firstName)::kMaxLength));
    surname_ = new QLineEdit(FromRecord(referee.surname), names);
    surname_->setObjectName(QStringLiteral("surname"));
    surname_->setMaxLength(int(decltype(referee.surname)::kMaxLength));
    form->addRow(Utf8(ui::kFirstName), firstName_);
    form->addRow(Utf8(ui::kSurname), surname_);

    auto* kinds = new QGroupBox(Utf8(ui::kParticularitiesGroup), this);
    auto* kindLayout = new QVBoxLayout(kinds);
    for (int i = 0; i < CReferee::kParticularityCount; ++i) {
        auto* button = new QRadioButton(Utf8(ui::kParticularities[size_t(i)]), kinds);
        button->setObjectName(QStringLiteral("particularity%1").arg(i));
        // A stored particularity outside 0..kParticularityCount-1 leaves every button unchecked.
        button->setChecked(i == referee.particularity);
        kindLayout->addWidget(button);
        particularities_[size_t(i)] = button;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(kinds);
    layout->addWidget(buttons);
}

CReferee DlgReferee::Referee() const {
    CReferee referee = referee_;
    referee.firstName = ToRecord(firstName_->text());
    referee.surname = ToRecord(surname_->text());
    // The buttons share one parent, so Qt makes them auto-exclusive. When none is checked, the
    // copied particularity stays unchanged.
    for (int i = 0; i < CReferee::kParticularityCount; ++i) {
        if (particularities_[size_t(i)]->isChecked()) {
            referee.particularity = static_cast<int8_t>(i);
        }
    }
    return referee;
}

}  // namespace kadrex
