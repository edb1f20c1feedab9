#include "SimTime.h"

#include "fundak.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

namespace {

// Wide enough for every intermediate sum or product of an int and a unit.
using Wide = __int128;

const char* const section = "SimTime";
const char* const defaultFormat = "%D:%0s:%0H:%0M:%0S:%0F";
const std::int64_t secondsPerCivilDay = 86400;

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

// A function-local object: the consoles' global slots are built while the
// program loads, and nothing here may depend on the order of that.
Settings& settings() {
    static Settings current;
    return current;
}

std::int64_t fracsPerMinute() {
    return std::int64_t{settings().fracsPerSecond} * settings().secondsPerMinute;
}
std::int64_t fracsPerHour() {
    return std::int64_t{settings().fracsPerSecond} * settings().secondsPerHour;
}
std::int64_t fracsPerShift() {
    return std::int64_t{settings().fracsPerSecond} * settings().secondsPerShift;
}
std::int64_t fracsPerDay() {
    return std::int64_t{settings().fracsPerSecond} * settings().secondsPerDay;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

// The values whose whole days fit an int (and the count its 64 bits). The
// start of the first value's day must fit 64 bits too, since the parts are
// counted from it: with days of 2^62 fractions INT64_MIN lies inside a day
// that starts below it.
Wide smallestCount() {
    const std::int64_t day = fracsPerDay();
    return std::max<Wide>(Wide{INT_MIN} * day, Wide{-(INT64_MAX / day)} * day);
}
Wide largestCount() {
    return std::min<Wide>((Wide{INT_MAX} + 1) * fracsPerDay() - 1, INT64_MAX);
}

std::int64_t clamped(Wide count) {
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

// ---- the proleptic Gregorian calendar (days counted from 1970-01-01) ----

std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Date {
    std::int64_t year;
    int month, day;
};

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

bool isLeapYear(std::int64_t year) {
    return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0);
}

int daysInMonth(std::int64_t year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// 1 (Monday) to 7 (Sunday); 1970-01-01 was a Thursday.
int isoWeekDay(std::int64_t days) { return static_cast<int>(floorMod(days + 3, 7)) + 1; }

// Seconds since 1970-01-01 00:00:00 on the wall clock, daylight saving
// ignored, so that whole days stay whole.
Wide civilSeconds(std::int64_t year, int month, int day, Wide hour, Wide minute, Wide second) {
    return Wide{daysFromCivil(year, month, day)} * secondsPerCivilDay + hour * 3600 +
           minute * 60 + second;
}

Wide epochCivilSeconds() {
    const Epoch& e = settings().epoch;
    return civilSeconds(e.year, e.month, e.day, e.hour, e.minute, e.second);
}

std::int64_t countFromCivilSeconds(Wide seconds) {
    return clamped((seconds - epochCivilSeconds()) * settings().fracsPerSecond);
}

// ---- parts ----

struct Parts {
    std::int64_t days;
    int shift, hour, hourOfDay, minute, second, fraction;
};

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

int daysAsInt(std::int64_t days) {
    return static_cast<int>(std::clamp<std::int64_t>(days, INT_MIN, INT_MAX));
}

// The day of the calendar that a value falls on, counted from 1970-01-01.
std::int64_t civilDayOf(std::int64_t count) {
    const Epoch& e = settings().epoch;
    return daysFromCivil(e.year, e.month, e.day) + partsOf(count).days;
}

Date dateOf(std::int64_t count) { return civilFromDays(civilDayOf(count)); }

// ---- the format language ----

enum class Field { days, shift, hour, hourOfDay, minute, second, fraction };

bool fieldOf(char letter, Field& field) {
    switch (letter) {
    case 'D': field = Field::days; return true;
    case 's': field = Field::shift; return true;
    case 'H': field = Field::hour; return true;
    case 'h': field = Field::hourOfDay; return true;
    case 'M': field = Field::minute; return true;
    case 'S': field = Field::second; return true;
    case 'F': field = Field::fraction; return true;
    default: return false;
    }
}

std::int64_t unitOf(Field field) {
    switch (field) {
    case Field::days: return fracsPerDay();
    case Field::shift: return fracsPerShift();
    case Field::hour:
    case Field::hourOfDay: return fracsPerHour();
    case Field::minute: return fracsPerMinute();
    case Field::second: return settings().fracsPerSecond;
    case Field::fraction: return 1;
    }
    return 1;
}

// The unit of the part that a field counts within; 0 for days.
std::int64_t enclosingUnitOf(Field field) {
    switch (field) {
    case Field::days: return 0;
    case Field::shift:
    case Field::hourOfDay: return fracsPerDay();
    case Field::hour: return fracsPerShift();
    case Field::minute: return fracsPerHour();
    case Field::second: return fracsPerMinute();
    case Field::fraction: return settings().fracsPerSecond;
    }
    return 0;
}

// Digits of the field's largest value; 0 for days, which have none.
int paddedWidthOf(Field field) {
    const std::int64_t enclosing = enclosingUnitOf(field);
    if (enclosing == 0)
        return 0;
    const std::int64_t unit = unitOf(field);
    std::int64_t largest = std::max<std::int64_t>((enclosing + unit - 1) / unit - 1, 0);
    int width = 1;
    while (largest >= 10) {
        largest /= 10;
        ++width;
    }
    return width;
}

std::int64_t valueOf(Field field, const Parts& parts) {
    switch (field) {
    case Field::days: return parts.days;
    case Field::shift: return parts.shift;
    case Field::hour: return parts.hour;
    case Field::hourOfDay: return parts.hourOfDay;
    case Field::minute: return parts.minute;
    case Field::second: return parts.second;
    case Field::fraction: return parts.fraction;
    }
    return 0;
}

// Walks a format, handing each literal character to text(char) and each
// field to field(Field, padded). Returns false when a handler did.
template <typename Text, typename OnField>
bool walkFormat(const char* format, Text text, OnField onField) {
    for (const char* c = format; *c != '\0'; ++c) {
        Field field;
        if (*c != '%' || c[1] == '\0') {
            if (!text(*c))
                return false;
        } else if (c[1] == '%') {
            ++c;
            if (!text('%'))
                return false;
        } else if (fieldOf(c[1], field)) {
            ++c;
            if (!onField(field, false))
                return false;
        } else if (c[1] == '0' && fieldOf(c[2], field)) {
            c += 2;
            if (!onField(field, true))
                return false;
        } else if (!text('%')) {
            return false;
        }
    }
    return true;
}

bool hasField(const char* format) {
    bool found = false;
    walkFormat(format, [](char) { return true; }, [&](Field, bool) { return !(found = true); });
    return found;
}

std::string formatted(std::int64_t count, const char* format) {
    const Parts parts = partsOf(count);
    std::string text;
    walkFormat(
        format,
        [&](char c) {
            text += c;
            return true;
        },
        [&](Field field, bool padded) {
            std::string digits = std::to_string(valueOf(field, parts));
            const std::size_t width = padded ? static_cast<std::size_t>(paddedWidthOf(field)) : 0;
            if (digits.size() < width)
                digits.insert(0, width - digits.size(), '0');
            text += digits;
            return true;
        });
    return text;
}

bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Matches the input of a stream buffer against a format; the sum of the
// fields read is the result.
class FormatReader {
public:
    explicit FormatReader(std::streambuf& input) : input(input) {}

    bool read(const char* format, Wide& sum) {
        sum = 0;
        return walkFormat(
            format, [&](char c) { return literal(c); },
            [&](Field field, bool padded) {
                long long value;
                if (!number(field, padded, value))
                    return false;
                sum += Wide{value} * unitOf(field);
                return true;
            });
    }

    bool reachedEnd() const { return ended; }

private:
    int peek() {
        const int c = input.sgetc();
        if (c == std::char_traits<char>::eof())
            ended = true;
        return c;
    }

    bool literal(char expected) {
        if (isSpace(static_cast<unsigned char>(expected))) {
            while (isSpace(peek()))
                input.sbumpc();
            return true;
        }
        if (peek() != static_cast<unsigned char>(expected))
            return false;
        input.sbumpc();
        return true;
    }

    bool number(Field field, bool padded, long long& value) {
        bool negative = false;
        if (field == Field::days && (peek() == '-' || peek() == '+')) {
            negative = input.sbumpc() == '-';
        }
        const int limit = padded && paddedWidthOf(field) > 0 ? paddedWidthOf(field) : INT_MAX;
        long long magnitude = 0;
        int digits = 0;
        while (digits < limit && isDigit(peek())) {
            magnitude = magnitude * 10 + (input.sbumpc() - '0');
            if (magnitude > Wide{INT_MAX} + 1)
                return false;
            ++digits;
        }
        value = negative ? -magnitude : magnitude;
        return digits > 0 && value >= INT_MIN && value <= INT_MAX;
    }

    std::streambuf& input;
    bool ended = false;
};

// ---- settings ----

void warnBadSetting(const char* key, const char* text, const std::string& fallback) {
    std::cerr << "SimTime: bad setting " << key << " = \"" << text << "\" in [" << section
              << "], the default " << fallback << " is used" << std::endl;
}

int positiveSetting(const char* key, int fallback) {
    const char* text = fundakString(section, key, nullptr);
    if (text == nullptr)
        return fallback;
    const int value = fundakInt(section, key, 0);
    if (value > 0)
        return value;
    warnBadSetting(key, text, std::to_string(fallback));
    return fallback;
}

// The epoch's year is kept where the year of every value (Days() spans an
// int either side of it) fits an int, and so does strftime's count of
// years since 1900.
const long long yearsOfAllDays = (static_cast<long long>(INT_MAX) + 1) * 400 / 146097 + 1;
const long long epochYearLimit = INT_MAX - yearsOfAllDays - 1900;

bool parseEpoch(const char* text, Epoch& epoch) {
    // Read wide: %d would wrap a number beyond an int into a valid-looking
    // one ("4294967297" into 1).
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    const int fields = std::sscanf(text, "%lld-%lld-%lld%n %lld:%lld:%lld%n", &year, &month, &day,
                                   &used, &hour, &minute, &second, &used);
    if ((fields != 3 && fields != 6) || text[used] != '\0')
        return false;
    if (year < -epochYearLimit || year > epochYearLimit || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, static_cast<int>(month)) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return false;
    epoch = Epoch{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                  static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second)};
    return true;
}

Epoch epochSetting(const Epoch& fallback) {
    const char* text = fundakString(section, "Epoch", nullptr);
    Epoch epoch = fallback;
    if (text != nullptr && !parseEpoch(text, epoch))
        warnBadSetting("Epoch", text, "2000-01-01 00:00:00");
    return epoch;
}

std::string formatSetting(const char* key, const std::string& fallback) {
    const char* text = fundakString(section, key, nullptr);
    if (text == nullptr)
        return fallback;
    if (hasField(text))
        return text;
    warnBadSetting(key, text, fallback);
    return fallback;
}

}  // namespace

// ---- values ----

SimTime::SimTime() : count(0) {}
SimTime::SimTime(const SimTime& other) = default;
SimTime::~SimTime() = default;
SimTime& SimTime::operator=(const SimTime& other) = default;

SimTime::SimTime(int secs, int fracs)
    : count(clamped(Wide{secs} * settings().fracsPerSecond + fracs)) {}

SimTime::SimTime(double secs)
    : count(rounded(static_cast<long double>(secs) * settings().fracsPerSecond)) {}

SimTime::SimTime(int day, int shift, int hour, int minutes, int seconds, int fractions)
    : count(clamped(Wide{day} * fracsPerDay() + Wide{shift} * fracsPerShift() +
                    Wide{hour} * fracsPerHour() + Wide{minutes} * fracsPerMinute() +
                    Wide{seconds} * settings().fracsPerSecond + fractions)) {}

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
    return fromCount(clamped(Wide{count} + other.count));
}
SimTime SimTime::operator-(const SimTime& other) const {
    return fromCount(clamped(Wide{count} - other.count));
}
SimTime SimTime::operator-() const { return fromCount(clamped(-Wide{count})); }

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
        return fromCount(countFromCivilSeconds(Wide{unixTime}));
    return fromCount(countFromCivilSeconds(civilSeconds(
        std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec)));
}

SimTime SimTime::convertSysDate(int monthday, int month, int year, int hour, int minute,
                                int second) {
    const std::int64_t wholeYear = std::int64_t{year} + floorDiv(std::int64_t{month} - 1, 12);
    const int monthOfYear = static_cast<int>(floorMod(std::int64_t{month} - 1, 12)) + 1;
    const Wide seconds = civilSeconds(wholeYear, monthOfYear, 1, hour, minute, second) +
                         (Wide{monthday} - 1) * secondsPerCivilDay;
    return fromCount(countFromCivilSeconds(seconds));
}

// ---- input and output ----

std::ostream& SimTime::print(std::ostream& out, const char* format) const {
    return out << formatted(count, format ? format : OutputFormat());
}

std::istream& SimTime::read(std::istream& in, const char* format) {
    if (format == nullptr)
        format = InputFormat();
    std::istream::sentry guard(in);
    if (!guard)
        return in;
    if (!hasField(format)) {
        in.setstate(std::ios_base::failbit);
        return in;
    }
    FormatReader reader(*in.rdbuf());
    Wide sum = 0;
    const bool matched = reader.read(format, sum);
    if (matched)
        count = clamped(sum);
    std::ios_base::iostate state = reader.reachedEnd() ? std::ios_base::eofbit
                                                       : std::ios_base::goodbit;
    if (!matched)
        state |= std::ios_base::failbit;
    in.setstate(state);
    return in;
}

namespace {

// strftime's conversions are written here rather than by the C library's
// strftime, whose set differs between platforms: the Windows runtime knows
// none of C99's additions (%e, %F, %G, %V, ...) and gives an empty text for
// the whole format when it meets one. These are C99's conversions in the C
// locale, written as glibc writes them; E and O modifiers are ignored, and
// anything else stands in the text as written.

const char* const weekDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

struct CalendarFields {
    std::int64_t year, isoYear;
    int month, monthDay, weekDay, yearDay, isoWeek;  // weekDay 0 Sunday, yearDay from 0
    int hour, minute, second;
};

void appendNumber(std::string& out, std::int64_t value, int width, char pad = '0') {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, width - digits.size(), pad);
    if (value < 0)
        out += '-';
    out += digits;
}

void appendFormatted(std::string& out, const char* format, const CalendarFields& c);

// False for a conversion letter that is none.
bool appendConversion(std::string& out, char conversion, const CalendarFields& c) {
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    switch (conversion) {
    case 'a': out.append(weekDayNames[c.weekDay], 3); break;
    case 'A': out += weekDayNames[c.weekDay]; break;
    case 'b':
    case 'h': out.append(monthNames[c.month - 1], 3); break;
    case 'B': out += monthNames[c.month - 1]; break;
    case 'c': appendFormatted(out, "%a %b %e %H:%M:%S %Y", c); break;
    case 'C': appendNumber(out, floorDiv(c.year, 100), 1); break;
    case 'd': appendNumber(out, c.monthDay, 2); break;
    case 'D':
    case 'x': appendFormatted(out, "%m/%d/%y", c); break;
    case 'e': appendNumber(out, c.monthDay, 2, ' '); break;
    case 'F': appendFormatted(out, "%Y-%m-%d", c); break;
    case 'g': appendNumber(out, floorMod(c.isoYear, 100), 2); break;
    case 'G': appendNumber(out, c.isoYear, 1); break;
    case 'H': appendNumber(out, c.hour, 2); break;
    case 'I': appendNumber(out, hour12, 2); break;
    case 'j': appendNumber(out, c.yearDay + 1, 3); break;
    case 'm': appendNumber(out, c.month, 2); break;
    case 'M': appendNumber(out, c.minute, 2); break;
    case 'n': out += '\n'; break;
    case 'p': out += c.hour < 12 ? "AM" : "PM"; break;
    case 'r': appendFormatted(out, "%I:%M:%S %p", c); break;
    case 'R': appendFormatted(out, "%H:%M", c); break;
    case 'S': appendNumber(out, c.second, 2); break;
    case 't': out += '\t'; break;
    case 'T':
    case 'X': appendFormatted(out, "%H:%M:%S", c); break;
    case 'u': appendNumber(out, c.weekDay == 0 ? 7 : c.weekDay, 1); break;
    case 'U': appendNumber(out, (c.yearDay + 7 - c.weekDay) / 7, 2); break;
    case 'V': appendNumber(out, c.isoWeek, 2); break;
    case 'w': appendNumber(out, c.weekDay, 1); break;
    case 'W': appendNumber(out, (c.yearDay + 7 - (c.weekDay + 6) % 7) / 7, 2); break;
    case 'y': appendNumber(out, floorMod(c.year, 100), 2); break;
    case 'Y': appendNumber(out, c.year, 1); break;
    case 'z':
    case 'Z': break;  // a SimTime has no zone
    case '%': out += '%'; break;
    default: return false;
    }
    return true;
}

void appendFormatted(std::string& out, const char* format, const CalendarFields& c) {
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%' || f[1] == '\0') {
            out += *f;
            continue;
        }
        const char* conversion = f + 1;
        if ((*conversion == 'E' || *conversion == 'O') && conversion[1] != '\0')
            ++conversion;
        if (appendConversion(out, *conversion, c))
            f = conversion;
        else
            out += *f;  // the rest follows as plain text
    }
}

}  // namespace

unsigned int SimTime::strftime(char* buffer, unsigned int size, const char* format) const {
    if (buffer == nullptr || size == 0)
        return 0;
    buffer[0] = '\0';
    if (format == nullptr)
        return 0;
    const Parts parts = partsOf(count);
    const std::int64_t day = civilDayOf(count);
    const Date date = civilFromDays(day);
    const std::int64_t thursday = day - isoWeekDay(day) + 4;
    const CalendarFields fields{date.year,
                                civilFromDays(thursday).year,
                                date.month,
                                date.day,
                                isoWeekDay(day) % 7,
                                YearDay() - 1,
                                Week(),
                                parts.hourOfDay,
                                parts.minute,
                                parts.second};
    std::string text;
    appendFormatted(text, format, fields);
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<unsigned int>(length);
}

std::ostream& operator<<(std::ostream& out, const SimTime& time) {
    return time.print(out, SimTime::OutputFormat());
}

std::istream& operator>>(std::istream& in, SimTime& time) {
    return time.read(in, SimTime::InputFormat());
}

// ---- settings ----

const char* SimTime::setInputFormat(const char* format) {
    if (format != nullptr && hasField(format))
        settings().inputFormat = format;
    return InputFormat();
}

const char* SimTime::InputFormat() { return settings().inputFormat.c_str(); }

const char* SimTime::setOutputFormat(const char* format) {
    if (format != nullptr && hasField(format))
        settings().outputFormat = format;
    return OutputFormat();
}

const char* SimTime::OutputFormat() { return settings().outputFormat.c_str(); }

int SimTime::FracsPerSecond() { return settings().fracsPerSecond; }
int SimTime::SecondsPerMinute() { return settings().secondsPerMinute; }
int SimTime::SecondsPerHour() { return settings().secondsPerHour; }
int SimTime::SecondsPerShift() { return settings().secondsPerShift; }
int SimTime::SecondsPerDay() { return settings().secondsPerDay; }
int SimTime::DaysPerWeek() { return settings().daysPerWeek; }

void SimTime::setup() {
    const Settings defaults;
    Settings loaded;
    loaded.fracsPerSecond = positiveSetting("FracsPerSecond", defaults.fracsPerSecond);
    loaded.secondsPerMinute = positiveSetting("SecondsPerMinute", defaults.secondsPerMinute);
    loaded.secondsPerHour = positiveSetting("SecondsPerHour", defaults.secondsPerHour);
    loaded.secondsPerShift = positiveSetting("SecondsPerShift", defaults.secondsPerShift);
    loaded.secondsPerDay = positiveSetting("SecondsPerDay", defaults.secondsPerDay);
    loaded.daysPerWeek = positiveSetting("DaysPerWeek", defaults.daysPerWeek);
    loaded.epoch = epochSetting(defaults.epoch);
    loaded.inputFormat = formatSetting("InputFormat", defaults.inputFormat);
    loaded.outputFormat = formatSetting("OutputFormat", defaults.outputFormat);
    settings() = loaded;
}

void SimTime::cleanup() { settings() = Settings(); }
