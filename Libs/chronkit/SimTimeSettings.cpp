// The settings: units, epoch and formats from the section [SimTime] of the
// settings file that fundak read, the defaults otherwise.
#include "SimTime.h"
#include "SimTimeInternals.h"

#include "fundak.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

namespace chronkit {

// A function-local object: the consoles' global slots are built while the
// program loads, and nothing here may depend on the order of that.
Settings& settings() {
    // setup() and cleanup() replace the whole object by assignment, so a reference taken from
    // settings() stays valid and sees the new values.
    static Settings current;
    return current;
}

// Each unit is widened before the product, so two positive ints cannot overflow; with the defaults
// a minute is 1000 * 60 = 60000 fractions.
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

}  // namespace chronkit

using namespace chronkit;

namespace {

const char* const section = "SimTime";

void warnBadSetting(const char* key, const char* text, const std::string& fallback) {
    std::cerr << "SimTime: bad setting " << key << " = \"" << text << "\" in [" << section
              << "], the default " << fallback << " is used" << std::endl;
}

// An absent key gives the fallback without a warning. A present key goes through fundakInt with 0
// as its fallback. A non-number, an out-of-range number, 0 and any negative value therefore all
// fail value > 0 and warn: "abc", "0" and "-5" each give the default.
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
// yearsOfAllDays rounds up the years that 2^31 days cover at 146097 days per 400 years:
// 858993459200 / 146097 = 5879610, plus 1 is 5879611. The limit is INT_MAX - 5879611 - 1900 =
// 2141602136.
const long long epochYearLimit = INT_MAX - yearsOfAllDays - 1900;

bool parseEpoch(const char* text, Epoch& epoch) {
    // Read wide: %d would wrap a number beyond an int into a valid-looking
    // one ("4294967297" into 1).
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    // The first %n stores the offset after the date; when the time is read too, the second %n
    // overwrites it with the offset after the seconds. A return of 3 or 6 with nothing past that
    // offset accepts the whole text, so "2000-01-01 12" (4 fields) fails.
    const int fields = std::sscanf(text, "%lld-%lld-%lld%n %lld:%lld:%lld%n", &year, &month, &day,
                                   &used, &hour, &minute, &second, &used);
    if ((fields != 3 && fields != 6) || text[used] != '\0')
        return false;
    // The day is checked against its month in that year, so 02-29 passes only in a leap year, and
    // second stops at 59.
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
    // parseEpoch writes epoch only on success, so a bad text keeps the fallback.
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

// A null or fieldless format leaves the one in force, and the format in force is returned either
// way. The pointer is into the settings' string, so a later format change, setup() or cleanup()
// can leave it dangling.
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

// Every key is read into a fresh Settings and assigned in one step. A key that is not set falls to
// the built-in default, not to what was in force before.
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
