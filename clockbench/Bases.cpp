// "testing conversions to other bases": one sub-menu per slot, each item one
// in...() of T[selectedSlot].
#include "Console.h"
#include "Menus.h"

#include <cstdio>

using namespace clockbench;

namespace {

void convert(const char* name, double value) {
    report("\t'T", selectedSlot, ".", name, " ();' returned ", value);
}

const SimTime& selected() { return T[selectedSlot]; }

// The sub-menu of slot n (selectedSlot, as actions take no arguments).
void conversionsOf(int n) {
    selectedSlot = n;
    char title[64];
    std::snprintf(title, sizeof title, "testing conversions of T%1d", n);
    runSubMenu(title, {
        {[] { convert("inFracs", selected().inFracs()); }, "inFracs ()"},
        {[] { convert("inSeconds", selected().inSeconds()); }, "inSeconds ()"},
        {[] { convert("inMinutes", selected().inMinutes()); }, "inMinutes ()"},
        {[] { convert("inHours", selected().inHours()); }, "inHours ()"},
        {[] { convert("inShifts", selected().inShifts()); }, "inShifts ()"},
        {[] { convert("inDays", selected().inDays()); }, "inDays ()"},
    });
}

}  // namespace

void testBaseConversions() {
    runSubMenu("testing conversions to other bases", {
        {[] { conversionsOf(0); }, "T0"},
        {[] { conversionsOf(1); }, "T1"},
        {[] { conversionsOf(2); }, "T2"},
        {[] { conversionsOf(3); }, "T3"},
        {[] { conversionsOf(4); }, "T4"},
    });
}
