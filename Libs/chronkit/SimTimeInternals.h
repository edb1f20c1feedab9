#ifndef CHRONKIT_SIMTIMEINTERNALS_H
#define CHRONKIT_SIMTIMEINTERNALS_H

// What the sources of SimTime share among themselves (not installed): each
// group names the source that defines it. SimTime.cpp holds the values,
// their parts and conversions; SimTimeCalendar.cpp the calendar;
// SimTimeFormat.cpp the format language; SimTimeStrftime.cpp strftime;
// SimTimeSettings.cpp the settings.

#include <cstdint>
#include <string>

namespace chronkit {

// Wide enough for every intermediate sum or product of an int and a unit.
using Int128 = __int128;

const std::int64_t secondsPerCivilDay = 86400;

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

inline std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

// ---- the settings (SimTimeSettings.cpp) ----

const char* const defaultFormat = "%D:%0s:%0H:%0M:%0S:%0F";

struct Epoch {
    int year, month, day, hour, minute, second;
};

struct Settings {
    int fracsPerSecond = 1000;
    int secondsPerMinute = 60;
    int secondsPerHour = 3600;
    int secondsPerShift = 28800;
    int secondsPerDay = 86400;
    int daysPerWeek = 7;
    Epoch epoch{2000, 1, 1, 0, 0, 0};
    std::string inputFormat = defaultFormat;
    std::string outputFormat = defaultFormat;
};

// The settings in force.
Settings& settings();

// The units in fractions.
std::int64_t fracsPerMinute();
std::int64_t fracsPerHour();
std::int64_t fracsPerShift();
std::int64_t fracsPerDay();

// ---- counts and their parts (SimTime.cpp) ----

// The range of counts kept, and a count or product held into it.
Int128 smallestCount();
Int128 largestCount();
std::int64_t clamped(Int128 count);
// count * factor and count / divisor rounded once from the exact value to
// the nearest fraction, halves away from zero, and held into range; an
// undefined result (0 / 0, NaN) is 0.
std::int64_t roundedProduct(std::int64_t count, double factor);
std::int64_t roundedQuotient(std::int64_t count, double divisor);

struct Parts {
    std::int64_t days;
    int shift, hour, hourOfDay, minute, second, fraction;
};

Parts partsOf(std::int64_t count);

// ---- the proleptic Gregorian calendar (SimTimeCalendar.cpp) ----

// Days counted from 1970-01-01.
std::int64_t daysFromCivil(std::int64_t year, int month, int day);

struct Date {
    std::int64_t year;
    int month, day;
};

Date civilFromDays(std::int64_t days);
bool isLeapYear(std::int64_t year);
int daysInMonth(std::int64_t year, int month);
// 1 (Monday) to 7 (Sunday).
int isoWeekDay(std::int64_t days);

// Seconds since 1970-01-01 00:00:00 on the wall clock, daylight saving
// ignored, so that whole days stay whole.
Int128 civilSeconds(std::int64_t year, int month, int day, Int128 hour, Int128 minute,
                    Int128 second);
// The count of such a time, measured from the epoch.
std::int64_t countFromCivilSeconds(Int128 seconds);
// The day of the calendar that a value falls on, counted from 1970-01-01.
std::int64_t civilDayOf(std::int64_t count);
Date dateOf(std::int64_t count);

// ---- the format language (SimTimeFormat.cpp) ----

// True when format holds at least one field.
bool hasField(const char* format);

}  // namespace chronkit

#endif
