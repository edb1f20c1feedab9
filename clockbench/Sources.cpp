// "testing conversions from various sources": each item computes a value
// with a static SimTime function as soon as its inputs are read, then
// stores it at an in-range index and reports it.
#include "Console.h"
#include "Menus.h"

#include <algorithm>
#include <climits>

using namespace clockbench;

namespace {

template <typename... Pieces>
void storeAndReport(const SimTime& value, const Pieces&... pieces) {
    if (storeAtIndexRead(value))
        report(pieces..., value);
}

void fromMinutes() {
    double m;
    if (!readValues("Enter 1 double as minutes: ", m))
        return;
    storeAndReport(SimTime::convertMinutes(m), "\t'SimTime::convertMinutes (", m,
                   ");' returned ");
}

void fromHours() {
    double h;
    if (!readValues("Enter 1 double as hours: ", h))
        return;
    storeAndReport(SimTime::convertHours(h), "\t'SimTime::convertHours (", h, ");' returned ");
}

void fromSystemClock() {
    storeAndReport(SimTime::convertSysClock(), "\t'SimTime::convertSysClock ();' returned ");
}

void fromTime_t() {
    int n;
    if (!readValues("Enter 1 int > 0 as time_t: ", n))
        return;
    // Widened first: the absolute value of the smallest int is no int. Nor
    // is it a long where a long has 32 bits (Windows): there it holds at
    // LONG_MAX.
    const long long magnitude = n < 0 ? -static_cast<long long>(n) : n;
    const long seconds = static_cast<long>(std::min<long long>(magnitude, LONG_MAX));
    storeAndReport(SimTime::converttime_t(seconds), "\t'SimTime::converttime_t (", seconds,
                   ");' returned ");
}

void fromSystemDate() {
    int monthday, month, year, hour, minute, second;
    if (!readValues("Enter 6 ints as Monthday, Month, Year, Hour, Minute, Second: ", monthday,
                    month, year, hour, minute, second))
        return;
    storeAndReport(SimTime::convertSysDate(monthday, month, year, hour, minute, second),
                   "\t'SimTime::convertSysDate (", monthday, ", ", month, ", ", year, ", ", hour,
                   ", ", minute, ", ", second, ");' returned ");
}

}  // namespace

void testSourceConversions() {
    runSubMenu("testing conversions from various sources", {
        {fromMinutes, "convert from minutes"},
        {fromHours, "convert from hours"},
        {fromSystemClock, "convert system clock"},
        {fromTime_t, "convert a time_t"},
        {fromSystemDate, "convert a system date"},
    });
}
