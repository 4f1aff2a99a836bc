#pragma once
// A date as day, month and year fields with spin controls. A day beyond the month's end is
// taken as the month's last day.

#include <QWidget>
#include <cstdint>

class QSpinBox;

namespace kadrex {

class CDateFields : public QWidget {
    Q_OBJECT

public:
    explicit CDateFields(QWidget* parent = nullptr);

    // Shows the day number without telling anyone.
    void SetDate(uint32_t dayNumber);
    uint32_t Date() const;

    QSpinBox* Day() const { return day_; }
    QSpinBox* Month() const { return month_; }
    QSpinBox* Year() const { return year_; }

signals:
    // The user changed a field; the date they show now.
    void dateEdited(uint32_t dayNumber);

private:
    void OnEdited();

    QSpinBox* day_;
    QSpinBox* month_;
    QSpinBox* year_;
};

}  // namespace kadrex
