#pragma once
// Dates: a 32-bit day number in the Gregorian calendar (the Julian day number; 1 January 2000
// is 2451545). A cleared date is 0. The text form is the "DATE" record:
//   %INDEX%DATE / day (WriteInt) / month (WriteInt) / year (WriteShort) / %INDEXEND%DATE

#include <cstdint>

namespace kadrex {

class CKLFile;
class CMemStream;

struct CivilDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The day number of (year, month, day), by the calendar formula with truncating divisions.
// The result is meaningful for years 0..9999; other years give some value without overflow.
constexpr uint32_t DayNumber(int year, int month, int day) {
    int64_t y = year;
    int64_t m = month;
    if (m < 3) {
        m += 9;
        y -= 1;
    } else {
        m -= 3;
    }
    const int64_t c = y / 100;
    const int64_t a = y % 100;
    const int64_t value = (146097 * c) / 4 + (1461 * a) / 4 + (153 * m + 2) / 5 + day + 1721119;
    return static_cast<uint32_t>(value);
}
constexpr uint32_t DayNumber(const CivilDate& date) {
    return DayNumber(date.year, date.month, date.day);
}
// The inverse of DayNumber: the date a day number stands for.
CivilDate ToCivilDate(uint32_t dayNumber);

inline constexpr uint32_t kDay1Jan2000 = 2451545;

// Writes the "DATE" record of the day number.
bool WriteDateText(CKLFile& file, uint32_t dayNumber);
// Reads the next "DATE" record. Missing values default to day 1, month 1, year 2000; a year
// below 100 gets 1900 added; a year outside 1700..2100 becomes 2000; a month outside 1..12
// becomes 1 and a day outside 1..31 becomes 1. Lines before the end marker are skipped. When
// no "DATE" record follows within the enclosing record, `dayNumber` keeps its value, the
// position is unchanged and the result is false.
bool ReadDateText(CKLFile& file, uint32_t& dayNumber);

}  // namespace kadrex
