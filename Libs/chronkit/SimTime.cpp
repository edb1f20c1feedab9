// The values: construction, comparison and arithmetic held in range, their
// parts, other bases, and conversions from other sources.
#include "SimTime.h"
#include "SimTimeInternals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

namespace chronkit {

// The values whose whole days fit an int (and the count its 64 bits). The
// start of the first value's day must fit 64 bits too, since the parts are
// counted from it: with days of 2^62 fractions INT64_MIN lies inside a day
// that starts below it.
Int128 smallestCount() {
    const std::int64_t day = fracsPerDay();
    return std::max<Int128>(Int128{INT_MIN} * day, Int128{-(INT64_MAX / day)} * day);
}
Int128 largestCount() {
    return std::min<Int128>((Int128{INT_MAX} + 1) * fracsPerDay() - 1, INT64_MAX);
}

std::int64_t clamped(Int128 count) {
    return static_cast<std::int64_t>(std::clamp(count, smallestCount(), largestCount()));
}

std::int64_t rounded(long double fracs) {
    if (std::isnan(fracs))
        return 0;
    if (fracs <= static_cast<long double>(smallestCount()))
        return clamped(smallestCount());
    if (fracs >= static_cast<long double>(largestCount()))
        return clamped(largestCount());
    return static_cast<std::int64_t>(std::llroundl(fracs));
}

Parts partsOf(std::int64_t count) {
    Parts parts{};
    parts.days = floorDiv(count, fracsPerDay());
    std::int64_t rest = count - parts.days * fracsPerDay();
    parts.hourOfDay = static_cast<int>(rest / fracsPerHour());
    parts.shift = static_cast<int>(rest / fracsPerShift());
    rest %= fracsPerShift();
    parts.hour = static_cast<int>(rest / fracsPerHour());
    rest %= fracsPerHour();
    parts.minute = static_cast<int>(rest / fracsPerMinute());
    rest %= fracsPerMinute();
    parts.second = static_cast<int>(rest / settings().fracsPerSecond);
    parts.fraction = static_cast<int>(rest % settings().fracsPerSecond);
    return parts;
}

}  // namespace chronkit

using namespace chronkit;

namespace {

int daysAsInt(std::int64_t days) {
    return static_cast<int>(std::clamp<std::int64_t>(days, INT_MIN, INT_MAX));
}

}  // namespace

// ---- values ----

SimTime::SimTime() : count(0) {}
SimTime::SimTime(const SimTime& other) = default;
SimTime::~SimTime() = default;
SimTime& SimTime::operator=(const SimTime& other) = default;

SimTime::SimTime(int secs, int fracs)
    : count(clamped(Int128{secs} * settings().fracsPerSecond + fracs)) {}

SimTime::SimTime(double secs)
    : count(rounded(static_cast<long double>(secs) * settings().fracsPerSecond)) {}

SimTime::SimTime(int day, int shift, int hour, int minutes, int seconds, int fractions)
    : count(clamped(Int128{day} * fracsPerDay() + Int128{shift} * fracsPerShift() +
                    Int128{hour} * fracsPerHour() + Int128{minutes} * fracsPerMinute() +
                    Int128{seconds} * settings().fracsPerSecond + fractions)) {}

SimTime SimTime::fromCount(std::int64_t count) {
    SimTime time;
    time.count = count;
    return time;
}

bool SimTime::operator==(const SimTime& other) const { return count == other.count; }
bool SimTime::operator!=(const SimTime& other) const { return count != other.count; }
bool SimTime::operator<(const SimTime& other) const { return count < other.count; }
bool SimTime::operator<=(const SimTime& other) const { return count <= other.count; }
bool SimTime::operator>(const SimTime& other) const { return count > other.count; }
bool SimTime::operator>=(const SimTime& other) const { return count >= other.count; }

SimTime SimTime::operator+(const SimTime& other) const {
    return fromCount(clamped(Int128{count} + other.count));
}
SimTime SimTime::operator-(const SimTime& other) const {
    return fromCount(clamped(Int128{count} - other.count));
}
SimTime SimTime::operator-() const { return fromCount(clamped(-Int128{count})); }

SimTime SimTime::operator*(const double& factor) const {
    return fromCount(rounded(static_cast<long double>(count) * factor));
}
SimTime SimTime::operator/(const double& divisor) const {
    return fromCount(rounded(static_cast<long double>(count) / divisor));
}

SimTime& SimTime::operator+=(const SimTime& other) { return *this = *this + other; }
SimTime& SimTime::operator-=(const SimTime& other) { return *this = *this - other; }
SimTime& SimTime::operator*=(const double& factor) { return *this = *this * factor; }
SimTime& SimTime::operator/=(const double& divisor) { return *this = *this / divisor; }

// ---- parts ----

int SimTime::Fracs() const { return partsOf(count).fraction; }
int SimTime::Seconds() const { return partsOf(count).second; }
int SimTime::Minutes() const { return partsOf(count).minute; }
int SimTime::Hours() const { return partsOf(count).hour; }
int SimTime::Shifts() const { return partsOf(count).shift; }
int SimTime::Days() const { return daysAsInt(partsOf(count).days); }
bool SimTime::isAM() const { return partsOf(count).hourOfDay < 12; }

int SimTime::AMorPMHour() const {
    const int hour = partsOf(count).hourOfDay % 12;
    return hour == 0 ? 12 : hour;
}

int SimTime::WeekDay() const { return isoWeekDay(civilDayOf(count)); }
int SimTime::MonthDay() const { return dateOf(count).day; }
int SimTime::Month() const { return dateOf(count).month; }
int SimTime::Year() const { return static_cast<int>(dateOf(count).year); }

int SimTime::YearDay() const {
    const std::int64_t day = civilDayOf(count);
    return static_cast<int>(day - daysFromCivil(civilFromDays(day).year, 1, 1)) + 1;
}

int SimTime::Week() const {
    // An ISO week belongs to the year of its Thursday, and is numbered by
    // where that Thursday falls in its year.
    const std::int64_t day = civilDayOf(count);
    const std::int64_t thursday = day - isoWeekDay(day) + 4;
    const std::int64_t newYear = daysFromCivil(civilFromDays(thursday).year, 1, 1);
    return static_cast<int>((thursday - newYear) / 7) + 1;
}

// ---- other bases ----

double SimTime::inFracs() const { return static_cast<double>(count); }
double SimTime::inSeconds() const {
    return static_cast<double>(static_cast<long double>(count) / settings().fracsPerSecond);
}
double SimTime::inMinutes() const {
    return static_cast<double>(static_cast<long double>(count) / fracsPerMinute());
}
double SimTime::inHours() const {
    return static_cast<double>(static_cast<long double>(count) / fracsPerHour());
}
double SimTime::inShifts() const {
    return static_cast<double>(static_cast<long double>(count) / fracsPerShift());
}
double SimTime::inDays() const {
    return static_cast<double>(static_cast<long double>(count) / fracsPerDay());
}

// ---- conversions ----

namespace {

// The C library's thread-safe local time: POSIX's localtime_r, or the
// Windows runtime's localtime_s (arguments swapped, 0 for success; it also
// refuses times before 1970, which then count as UTC).
bool toLocalTime(std::time_t time, std::tm& local) {
#ifdef _WIN32
    return localtime_s(&local, &time) == 0;
#else
    return localtime_r(&time, &local) != nullptr;
#endif
}

}  // namespace

SimTime SimTime::convertMinutes(double minutes) {
    return fromCount(rounded(static_cast<long double>(minutes) * fracsPerMinute()));
}

SimTime SimTime::convertHours(double hours) {
    return fromCount(rounded(static_cast<long double>(hours) * fracsPerHour()));
}

SimTime SimTime::convertSysClock() { return converttime_t(static_cast<long>(std::time(nullptr))); }

SimTime SimTime::converttime_t(long unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!toLocalTime(time, local))  // a year beyond an int: take it as UTC
        return fromCount(countFromCivilSeconds(Int128{unixTime}));
    return fromCount(countFromCivilSeconds(civilSeconds(
        std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec)));
}

SimTime SimTime::convertSysDate(int monthday, int month, int year, int hour, int minute,
                                int second) {
    const std::int64_t wholeYear = std::int64_t{year} + floorDiv(std::int64_t{month} - 1, 12);
    const int monthOfYear = static_cast<int>(floorMod(std::int64_t{month} - 1, 12)) + 1;
    const Int128 seconds = civilSeconds(wholeYear, monthOfYear, 1, hour, minute, second) +
                         (Int128{monthday} - 1) * secondsPerCivilDay;
    return fromCount(countFromCivilSeconds(seconds));
}
