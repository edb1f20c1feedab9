// The proleptic Gregorian calendar, counted in days from 1970-01-01, and
// where a value falls on it.
#include "SimTimeInternals.h"

namespace chronkit {

// Counts years from 1 March, so February and its leap day close the year, and in 400-year eras of
// 146097 days; the final subtraction makes 1970-01-01 day 0 (it gives era 4, year of era 369, day
// of era 135080, then 584388 + 135080 - 719468 = 0).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Inverts daysFromCivil: it undoes the same offset, finds the era by floor division, derives the
// year of era with leap-day corrections, and moves January and February back into the next year.
Date civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = static_cast<int>((5 * dayOfYear + 2) / 153);
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return Date{yearOfEra + era * 400 + (month <= 2), month, day};
}

// floorMod keeps negative years right: year 0 and -400 are leap years.
bool isLeapYear(std::int64_t year) {
    return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0);
}

// month must be 1 to 12, since it indexes the table directly.
int daysInMonth(std::int64_t year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// 1970-01-01 was a Thursday.
int isoWeekDay(std::int64_t days) { return static_cast<int>(floorMod(days + 3, 7)) + 1; }

// The time fields are 128-bit, so hours beyond 23 or negative minutes simply add up; every day
// counts 86400 seconds, with no leap seconds.
Int128 civilSeconds(std::int64_t year, int month, int day, Int128 hour, Int128 minute,
                    Int128 second) {
    return Int128{daysFromCivil(year, month, day)} * secondsPerCivilDay + hour * 3600 +
           minute * 60 + second;
}

namespace {

Int128 epochCivilSeconds() {
    const Epoch& e = settings().epoch;
    return civilSeconds(e.year, e.month, e.day, e.hour, e.minute, e.second);
}

}  // namespace

std::int64_t countFromCivilSeconds(Int128 seconds) {
    return clamped((seconds - epochCivilSeconds()) * settings().fracsPerSecond);
}

// The date is the epoch's date plus whole simulated days, floored, whatever length the units give
// a day.
std::int64_t civilDayOf(std::int64_t count) {
    const Epoch& e = settings().epoch;
    return daysFromCivil(e.year, e.month, e.day) + partsOf(count).days;
}

Date dateOf(std::int64_t count) { return civilFromDays(civilDayOf(count)); }

}  // namespace chronkit
