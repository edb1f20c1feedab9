// "testing constructors": each item builds a temporary, assigns it to its
// slot and reports it.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

void defaultConstructed() {
    SimTime t;
    // Each item writes its own slot: this one T0, and the others T1 to T4 in menu order.
    T[0] = t;
    reportValue(t, "\t'T0 = SimTime t;' returned ");
}

void copied() {
    // The copy always comes from T3 and lands in T1, so running the double-seconds item first sets
    // what this one copies.
    SimTime t(T[3]);
    T[1] = t;
    reportValue(t, "\t'T1 = SimTime t (T3);' returned ");
}

void fromSecondsAndFractions() {
    int s, f;
    // If either int cannot be read, nothing is built and T2 keeps its value.
    if (!readValues("Enter 2 ints as Seconds & Fractions for the constructor: ", s, f))
        return;
    SimTime t(s, f);
    T[2] = t;
    reportValue(t, "\t'T2 = SimTime t (", s, ", ", f, ");' returned ");
}

void fromSeconds() {
    double d;
    if (!readValues("Enter 1 double as Seconds for the constructor: ", d))
        return;
    SimTime t(d);
    T[3] = t;
    reportValue(t, "\t'T3 = SimTime t (", d, ");' returned ");
}

void fromSixParts() {
    int day, shift, hour, minutes, seconds, fractions;
    // The six ints are read in the order they are passed to the constructor; one bad value leaves
    // T4 unchanged.
    if (!readValues("Enter 6 ints as Day, Shift, Hour, Minutes, Seconds & Fractions "
                    "for the constructor: ",
                    day, shift, hour, minutes, seconds, fractions))
        return;
    SimTime t(day, shift, hour, minutes, seconds, fractions);
    T[4] = t;
    // The report echoes the six inputs, followed by the value and its seconds from reportValue.
    reportValue(t, "\t'T4 = SimTime t (", day, ", ", shift, ", ", hour, ", ", minutes, ", ",
                seconds, ", ", fractions, ");' returned ");
}

}  // namespace

void testConstructors() {
    runSubMenu("testing constructors", {
        {defaultConstructed, "T0 = SimTime ()"},
        {copied, "T1 = SimTime (const SimTime&) [T3]"},
        {fromSecondsAndFractions, "T2 = SimTime (int secs, int fracs)"},
        {fromSeconds, "T3 = SimTime (double secs)"},
        {fromSixParts, "T4 = SimTime (int day, int...)"},
    });
}
