// "testing conversions to other bases": one sub-menu per slot, each item one
// in...() of T[selectedSlot].
#include "Console.h"
#include "Menus.h"

#include <cstdio>

using namespace clockbench;

namespace {

struct Base {
    const char* name;
    double (SimTime::*in)() const;
};

const Base bases[] = {
    {"inFracs", &SimTime::inFracs},   {"inSeconds", &SimTime::inSeconds},
    {"inMinutes", &SimTime::inMinutes}, {"inHours", &SimTime::inHours},
    {"inShifts", &SimTime::inShifts}, {"inDays", &SimTime::inDays},
};
enum { inFracs, inSeconds, inMinutes, inHours, inShifts, inDays };

template <int base>
void convert() {
    report("\t'T", selectedSlot, ".", bases[base].name, " ();' returned ",
           (T[selectedSlot].*bases[base].in)());
}

template <int n>
void conversionsOf() {
    selectedSlot = n;
    char title[64];
    std::snprintf(title, sizeof title, "testing conversions of T%1d", n);
    runMenu(title, {
        {convert<inFracs>, "inFracs ()"},
        {convert<inSeconds>, "inSeconds ()"},
        {convert<inMinutes>, "inMinutes ()"},
        {convert<inHours>, "inHours ()"},
        {convert<inShifts>, "inShifts ()"},
        {convert<inDays>, "inDays ()"},
    });
}

}  // namespace

void testBaseConversions() {
    runMenu("testing conversions to other bases", {
        {conversionsOf<0>, "T0"},
        {conversionsOf<1>, "T1"},
        {conversionsOf<2>, "T2"},
        {conversionsOf<3>, "T3"},
        {conversionsOf<4>, "T4"},
    });
}
