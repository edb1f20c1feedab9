#include "Items.h"
#include "Menus.h"

#include <algorithm>

namespace spacebench {

namespace {

void defaultVector() {
    V[0] = Vec3D();
    report("  'V [0] = Vec3D v' = ", V[0]);
}

void vectorOfThree() {
    Dialogue ask;
    double xyz[3];
    if (!ask.numbers("Enter 3 doubles as x, y & z for the constructor: ", xyz, 3))
        return;
    V[1] = Vec3D(xyz[0], xyz[1], xyz[2]);
    report(reportText("  'V [", 1, "] = Vec3D v (", xyz[0], " / ", xyz[1], " / ", xyz[2], ")' = "),
           V[1]);
}

// Circling up, each slot takes the next one's value and the last the first
// one's; circling down the other way. No report, so no pause.
template <typename Slot>
void circle(Slot (&slots)[N], bool up) {
    std::rotate(slots, up ? slots + 1 : slots + N - 1, slots + N);
    showSlots(std::cout, false);
}

}  // namespace

void vectorMenu() {
    runSubMenu("construct V [i]s and rearranging",
               {{defaultVector, "V [0] = Vec3D ();"},
                {vectorOfThree, "V [n] = Vec3D (x, y, z);"},
                {[] { circle(V, true); }, "circle up V [i]"},
                {[] { circle(V, false); }, "circle down V [i]"},
                {[] { circle(M, true); }, "circle up M [i]"},
                {[] { circle(M, false); }, "circle down M [i]"}});
}

}  // namespace spacebench
