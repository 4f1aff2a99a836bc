/*
 * Edits a day number as three spin boxes. SetDate fills them without signals, and every user edit
 * emits the whole date. Date turns an impossible day into the month's last day instead of
 * rejecting it.
 */
#include "world/views/datefields.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "base/personuitexts.h"
#include "shell/views/qtext.h"
#include "world/date.h"

namespace kadrex {

namespace {

// Years a record's date can hold and the text reader keeps.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2100;

// The last day is the day before the first of the next month, with December rolling into January
// of the next year. For example, February 2024 gives DayNumber(2024, 3, 1) - 1, which is the 29th.
int DaysInMonth(int year, int month) {
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    return ToCivilDate(DayNumber(nextYear, nextMonth, 1) - 1).day;
}

// The tip also becomes the accessible name, because the fields carry no labels of their own.
QSpinBox* MakeField(QWidget* parent, const char* name, std::string_view tip, int low, int high) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(low, high);
    field->setToolTip(Utf8(tip));
    field->setAccessibleName(Utf8(tip));
    return field;
}

}  // namespace

CDateFields::CDateFields(QWidget* parent)
    : QWidget(parent),
      day_(MakeField(this, "day", ui::kDay, 1, 31)),
      month_(MakeField(this, "month", ui::kMonth, 1, 12)),
      year_(MakeField(this, "year", ui::kYear, kFirstYear, kLastYear)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(day_);
    layout->addWidget(month_);
    layout->addWidget(year_);
    layout->addStretch(1);
    setFocusProxy(day_);
    // A change in any of the three fields emits the combined date, not just that field's value.
    for (QSpinBox* field : {day_, month_, year_}) {
        connect(field, &QSpinBox::valueChanged, this, &CDateFields::OnEdited);
    }
}

void CDateFields::SetDate(uint32_t dayNumber) {
    const CivilDate date = ToCivilDate(dayNumber);
    // All three are blocked so that filling them emits no dateEdited, in particular none for a
    // half-set date.
    const QSignalBlocker blockDay(day_);
    const QSignalBlocker blockMonth(month_);
    const QSignalBlocker blockYear(year_);
    year_->setValue(date.year);
    month_->setValue(date.month);
    day_->setValue(date.day);
}

uint32_t CDateFields::Date() const {
    const int year = year_->value();
    const int month = month_->value();
    // Clamps only the returned value and leaves the field as it is. For example, day 31 in month 4
    // gives 30.
    const int day = std::min(day_->value(), DaysInMonth(year, month));
    return DayNumber(year, month, day);
}

void CDateFields::OnEdited() {
    emit dateEdited(Date());
}

}  // namespace kadrex
