/*
 * Converts day numbers back to calendar dates, and writes and reads them as the DATE record. Both
 * sides keep the field order day, month, year.
 */
#include "world/date.h"

#include <string_view>

#include "persistence/klfile.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "DATE";
}

CivilDate ToCivilDate(uint32_t dayNumber) {
    // The inverse of the formula above, for the day numbers it produces.
    int64_t j = static_cast<int64_t>(dayNumber) - 1721119;
    int64_t y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    int64_t d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    int64_t m = (5 * d - 3) / 153;
    d = 5 * d - 3 - 153 * m;
    d = (d + 5) / 5;
    y = 100 * y + j;
    // The month is counted from March, so m 0..9 are March to December, while 10 and 11 are
    // January and February of the next year. Example: 2451545 gives y 19, j 99, m 10 and d 1,
    // which is 1 January 2000.
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        y += 1;
    }
    return CivilDate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

bool WriteDateText(CKLFile& file, uint32_t dayNumber) {
    const CivilDate date = ToCivilDate(dayNumber);
    // With &=, every write is still attempted after one fails, and the result is false when any of
    // them failed.
    bool ok = file.WriteBegin(kTag);
    ok &= file.WriteInt(date.day);
    ok &= file.WriteInt(date.month);
    ok &= file.WriteShort(static_cast<int16_t>(date.year));
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadDateText(CKLFile& file, uint32_t& dayNumber) {
    const size_t start = file.Position();
    if (!file.SeekBegin(kTag)) {
        file.SetPosition(start);
        return false;
    }
    int32_t day = 1;
    int32_t month = 1;
    int16_t shortYear = 2000;
    if (!file.ReadInt(day)) {
        day = 1;
    }
    if (!file.ReadInt(month)) {
        month = 1;
    }
    if (!file.ReadShort(shortYear)) {
        shortYear = 2000;
    }
    file.SeekEnd(kTag);

    // Example: a stored 98 becomes 1998, and 2500 becomes 2000 below.
    int year = shortYear;
    if (year < 100) {
        year += 1900;
    }
    if (year < 1700 || year > 2100) {
        year = 2000;
    }
    if (month < 1 || month > 12) {
        month = 1;
    }
    if (day < 1 || day > 31) {
        day = 1;
    }
    dayNumber = DayNumber(year, month, day);
    return true;
}

}  // namespace kadrex
