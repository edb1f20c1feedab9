// "testing part extraction": two sub-menus per slot, each item one part of
// T[selectedSlot].
#include "Console.h"
#include "Menus.h"

#include <cstdio>

using namespace clockbench;

namespace {

// A part of the selected slot, as a long: isAM's bool goes out as 1 or 0, as
// the stream prints a bool.
void extract(const char* name, long part) {
    // The report names the slot that selectedSlot held when the item ran: a tab, then 'T2.Hours
    // ();' returned, then the part.
    report("\t'T", selectedSlot, ".", name, " ();' returned ", part);
}

// Read on each call, so an item works on whatever slot its sub-menu set when it opened.
const SimTime& selected() { return T[selectedSlot]; }

// The sub-menus of slot n (selectedSlot, as actions take no arguments).
void fracsToDays(int n) {
    // Set before the menu runs, because the item lambdas capture nothing and can learn the slot
    // only from this global.
    selectedSlot = n;
    char title[64];
    // %1d prints the slot digit, 0 to 4, so the title stays well inside 64 chars.
    std::snprintf(title, sizeof title, "testing Fracs () ... Days () of T%1d", n);
    // Each item calls one part accessor of the selected slot and passes the result to extract as a
    // long.
    runSubMenu(title, {
        {[] { extract("Fracs", selected().Fracs()); }, "Fracs ()"},
        {[] { extract("Seconds", selected().Seconds()); }, "Seconds ()"},
        {[] { extract("Minutes", selected().Minutes()); }, "Minutes ()"},
        {[] { extract("Hours", selected().Hours()); }, "Hours ()"},
        {[] { extract("isAM", selected().isAM()); }, "isAM ()"},
        {[] { extract("AMorPMHour", selected().AMorPMHour()); }, "AMorPMHour ()"},
        {[] { extract("Shifts", selected().Shifts()); }, "Shifts ()"},
        {[] { extract("Days", selected().Days()); }, "Days ()"},
    });
}

void daysToYear(int n) {
    selectedSlot = n;
    char title[64];
    std::snprintf(title, sizeof title, "testing Days () ... Year () of T%1d", n);
    // Days () appears in both sub-menus, closing the first and opening the second.
    runSubMenu(title, {
        {[] { extract("Days", selected().Days()); }, "Days ()"},
        {[] { extract("WeekDay", selected().WeekDay()); }, "WeekDay ()"},
        {[] { extract("Week", selected().Week()); }, "Week ()"},
        {[] { extract("MonthDay", selected().MonthDay()); }, "MonthDay ()"},
        {[] { extract("Month", selected().Month()); }, "Month ()"},
        {[] { extract("YearDay", selected().YearDay()); }, "YearDay ()"},
        {[] { extract("Year", selected().Year()); }, "Year ()"},
    });
}

}  // namespace

void testPartExtraction() {
    // Two items per slot, in slot order, so the ten items cover T0 to T4.
    runSubMenu("testing part extraction", {
        {[] { fracsToDays(0); }, "T0: Fracs () ... Days ()"},
        {[] { daysToYear(0); }, "T0: Days ()  ... Year ()"},
        {[] { fracsToDays(1); }, "T1: Fracs () ... Days ()"},
        {[] { daysToYear(1); }, "T1: Days ()  ... Year ()"},
        {[] { fracsToDays(2); }, "T2: Fracs () ... Days ()"},
        {[] { daysToYear(2); }, "T2: Days ()  ... Year ()"},
        {[] { fracsToDays(3); }, "T3: Fracs () ... Days ()"},
        {[] { daysToYear(3); }, "T3: Days ()  ... Year ()"},
        {[] { fracsToDays(4); }, "T4: Fracs () ... Days ()"},
        {[] { daysToYear(4); }, "T4: Days ()  ... Year ()"},
    });
}
