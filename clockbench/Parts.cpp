// "testing part extraction": two sub-menus per slot, each item one part of
// T[selectedSlot].
#include "Console.h"
#include "Menus.h"

#include <cstdio>

using namespace clockbench;

namespace {

struct Part {
    const char* name;
    long (*of)(const SimTime&);
};

// isAM's bool goes out as 1 or 0, as the stream prints a bool.
const Part parts[] = {
    {"Fracs", [](const SimTime& t) -> long { return t.Fracs(); }},
    {"Seconds", [](const SimTime& t) -> long { return t.Seconds(); }},
    {"Minutes", [](const SimTime& t) -> long { return t.Minutes(); }},
    {"Hours", [](const SimTime& t) -> long { return t.Hours(); }},
    {"isAM", [](const SimTime& t) -> long { return t.isAM(); }},
    {"AMorPMHour", [](const SimTime& t) -> long { return t.AMorPMHour(); }},
    {"Shifts", [](const SimTime& t) -> long { return t.Shifts(); }},
    {"Days", [](const SimTime& t) -> long { return t.Days(); }},
    {"WeekDay", [](const SimTime& t) -> long { return t.WeekDay(); }},
    {"Week", [](const SimTime& t) -> long { return t.Week(); }},
    {"MonthDay", [](const SimTime& t) -> long { return t.MonthDay(); }},
    {"Month", [](const SimTime& t) -> long { return t.Month(); }},
    {"YearDay", [](const SimTime& t) -> long { return t.YearDay(); }},
    {"Year", [](const SimTime& t) -> long { return t.Year(); }},
};
enum { fracs, seconds, minutes, hours, isAM, amOrPmHour, shifts, days,
       weekDay, week, monthDay, month, yearDay, year };

template <int part>
void extract() {
    report("\t'T", selectedSlot, ".", parts[part].name, " ();' returned ",
           parts[part].of(T[selectedSlot]));
}

template <int n>
void fracsToDays() {
    selectedSlot = n;
    char title[64];
    std::snprintf(title, sizeof title, "testing Fracs () ... Days () of T%1d", n);
    runMenu(title, {
        {extract<fracs>, "Fracs ()"},
        {extract<seconds>, "Seconds ()"},
        {extract<minutes>, "Minutes ()"},
        {extract<hours>, "Hours ()"},
        {extract<isAM>, "isAM ()"},
        {extract<amOrPmHour>, "AMorPMHour ()"},
        {extract<shifts>, "Shifts ()"},
        {extract<days>, "Days ()"},
    });
}

template <int n>
void daysToYear() {
    selectedSlot = n;
    char title[64];
    std::snprintf(title, sizeof title, "testing Days () ... Year () of T%1d", n);
    runMenu(title, {
        {extract<days>, "Days ()"},
        {extract<weekDay>, "WeekDay ()"},
        {extract<week>, "Week ()"},
        {extract<monthDay>, "MonthDay ()"},
        {extract<month>, "Month ()"},
        {extract<yearDay>, "YearDay ()"},
        {extract<year>, "Year ()"},
    });
}

}  // namespace

void testPartExtraction() {
    runMenu("testing part extraction", {
        {fracsToDays<0>, "T0: Fracs () ... Days ()"},
        {daysToYear<0>, "T0: Days ()  ... Year ()"},
        {fracsToDays<1>, "T1: Fracs () ... Days ()"},
        {daysToYear<1>, "T1: Days ()  ... Year ()"},
        {fracsToDays<2>, "T2: Fracs () ... Days ()"},
        {daysToYear<2>, "T2: Days ()  ... Year ()"},
        {fracsToDays<3>, "T3: Fracs () ... Days ()"},
        {daysToYear<3>, "T3: Days ()  ... Year ()"},
        {fracsToDays<4>, "T4: Fracs () ... Days ()"},
        {daysToYear<4>, "T4: Days ()  ... Year ()"},
    });
}
