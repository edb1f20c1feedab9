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

namespace {

// A finite, non-zero double as mantissa * 2^exponent, 2^52 <= |mantissa| < 2^53.
struct Binary {
    std::int64_t mantissa;
    int exponent;
};

Binary binaryOf(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return Binary{static_cast<std::int64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

int bitLength(Int128 magnitude) {
    int length = 0;
    for (; magnitude > 0; magnitude >>= 1)
        ++length;
    return length;
}

Int128 magnitudeOf(std::int64_t value) { return value < 0 ? -Int128{value} : Int128{value}; }

// The end of the range on the side of the sign.
std::int64_t endOfRange(bool negative) {
    return clamped(negative ? smallestCount() : largestCount());
}

// numerator / denominator (both positive) rounded to the nearest whole
// number, halves away from zero, with the sign, held into range:
// floor(n / d + 1/2) is floor((2n + d) / 2d).
std::int64_t roundedRatio(bool negative, Int128 numerator, Int128 denominator) {
    const Int128 whole = (2 * numerator + denominator) / (2 * denominator);
    return clamped(negative ? -whole : whole);
}

}  // namespace

// The operands are an integer below 2^63 and a double, mantissa * 2^exponent
// with a mantissa below 2^53: the exact product or quotient is a ratio of
// integers that a 128-bit integer holds whenever the result can still lie
// within range, so it is rounded once, from the exact value. (A long double
// in between rounded twice: a result a hair below a half became a half.)
std::int64_t roundedProduct(std::int64_t count, double factor) {
    if (std::isnan(factor) || count == 0 || factor == 0.0)
        return 0;  // also 0 times infinity, which is undefined
    const bool negative = (count < 0) != std::signbit(factor);
    if (std::isinf(factor))
        return endOfRange(negative);
    const Binary f = binaryOf(factor);
    const Int128 product = magnitudeOf(count) * magnitudeOf(f.mantissa);  // below 2^116
    if (f.exponent >= 0)
        return bitLength(product) + f.exponent > 120
                   ? endOfRange(negative)
                   : clamped(negative ? -(product << f.exponent) : product << f.exponent);
    if (-f.exponent > 118)  // below 2^116 / 2^119: less than a half
        return 0;
    return roundedRatio(negative, product, Int128{1} << -f.exponent);
}

std::int64_t roundedQuotient(std::int64_t count, double divisor) {
    if (std::isnan(divisor) || count == 0)
        return 0;  // also 0 / 0, which is undefined
    const bool negative = (count < 0) != std::signbit(divisor);
    if (divisor == 0.0)
        return endOfRange(negative);
    if (std::isinf(divisor))
        return 0;
    const Binary d = binaryOf(divisor);
    const Int128 magnitude = magnitudeOf(count);
    if (d.exponent >= 0)
        return d.exponent > 12  // a divisor of 2^65 or more: less than a half
                   ? 0
                   : roundedRatio(negative, magnitude, magnitudeOf(d.mantissa) << d.exponent);
    if (bitLength(magnitude) - d.exponent > 125)  // at least 2^124 / 2^53
        return endOfRange(negative);
    return roundedRatio(negative, magnitude << -d.exponent, magnitudeOf(d.mantissa));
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
    : count(roundedProduct(settings().fracsPerSecond, secs)) {}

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
    return fromCount(roundedProduct(count, factor));
}
SimTime SimTime::operator/(const double& divisor) const {
    return fromCount(roundedQuotient(count, divisor));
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
    return fromCount(roundedProduct(fracsPerMinute(), minutes));
}

SimTime SimTime::convertHours(double hours) {
    return fromCount(roundedProduct(fracsPerHour(), hours));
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
