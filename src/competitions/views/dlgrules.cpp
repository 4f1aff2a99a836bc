/*
 * Shows the win points, extra points and friendly substitutions of a rules record and writes back
 * only what the user changed. Each combo keeps the index it opened on in a shownIndex property,
 * and Rules() copies a combo's value into the record only when its index differs, so a stored
 * value the combo cannot represent survives untouched.
 */
#include "competitions/views/dlgrules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// The points choices in the order shown, with the value stored for each.
QComboBox* PointsChoice(QWidget* parent, int32_t value, const QString& objectName) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItem(Utf8(ui::kPointsTwo), 2);
    // Items are listed as two, three, four but store 2, 0 and 1, so an item's index and its stored
    // value differ.
    box->addItem(Utf8(ui::kPointsThree), 0);
    box->addItem(Utf8(ui::kPointsFour), 1);
    // An unknown value such as 5 finds no item and is shown as the first one; shownIndex then lets
    // Rules() keep the 5 unless another choice is made.
    box->setCurrentIndex(std::max(0, box->findData(value)));
    box->setProperty("shownIndex", box->currentIndex());
    return box;
}

QComboBox* YesNoChoice(QWidget* parent, int32_t value, const QString& objectName) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItem(Utf8(ui::kYes), 0);
    box->addItem(Utf8(ui::kNo), 1);
    // Any non-zero value is shown as No: a stored 3 shows No and stays 3 unless the user switches.
    box->setCurrentIndex(value == 0 ? 0 : 1);
    box->setProperty("shownIndex", box->currentIndex());
    return box;
}

}  // namespace

DlgRules::DlgRules(const CRules& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("DlgRules"));
    setWindowTitle(Utf8(ui::kRulesTitle));
    auto* frame = new QGroupBox(Utf8(ui::kRulesFrame), this);
    auto* form = new QFormLayout(frame);
    const auto& v = rules.v;
    win_ = PointsChoice(frame, v[matchrules::kWinPoints], QStringLiteral("winPoints"));
    awayWin_ = PointsChoice(frame, v[matchrules::kAwayWinPoints], QStringLiteral("awayWinPoints"));
    champion_ = YesNoChoice(frame, v[matchrules::kChampionPoint], QStringLiteral("championPoint"));
    goals_ = YesNoChoice(frame, v[matchrules::kGoalsPoint], QStringLiteral("goalsPoint"));
    substitutes_ = new QSpinBox(frame);
    substitutes_->setObjectName(QStringLiteral("friendlySubstitutes"));
    substitutes_->setRange(0, CRules::kMaxV7);
    substitutes_->setValue(
        std::clamp<int32_t>(v[matchrules::kFriendlySubstitutes], 0, CRules::kMaxV7));
    form->addRow(Utf8(ui::kPointsForWin), win_);
    form->addRow(Utf8(ui::kPointsForAwayWin), awayWin_);
    form->addRow(Utf8(ui::kPointAgainstChampion), champion_);
    form->addRow(Utf8(ui::kPointForGoals), goals_);
    form->addRow(Utf8(ui::kFriendlySubstitutes), substitutes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
}

CRules DlgRules::Rules() const {
    CRules rules = rules_;
    // A value the view could not show as it is stays unless the user chose another.
    const auto take = [&rules](int index, QComboBox* box) {
        if (box->property("shownIndex").toInt() != box->currentIndex()) {
            rules.v[size_t(index)] = box->currentData().toInt();
        }
    };
    take(matchrules::kWinPoints, win_);
    take(matchrules::kAwayWinPoints, awayWin_);
    take(matchrules::kChampionPoint, champion_);
    take(matchrules::kGoalsPoint, goals_);
    // The spin box holds the stored count clamped, so an out-of-range value such as -1 appears as
    // 0 and is written back as 0.
    if (substitutes_->value() != rules.v[matchrules::kFriendlySubstitutes]) {
        rules.v[matchrules::kFriendlySubstitutes] = substitutes_->value();
    }
    return rules;
}

}  // namespace kadrex
