// "rearranging T": values move by assignment and copy construction; the
// slot listing without pause shows the result.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

void showSlots() { listSlots(std::cout, false); }

void exchange() {
    int a, b;
    if (!readClampedIndices("Enter the 2 indexes of T, whose values you want to be exchanged: ",
                            a, b))
        return;
    // Both values are copied before either is written, so the exchange works in either order, and
    // exchanging an index with itself leaves the slot as it was.
    const SimTime first(T[a]);
    const SimTime second(T[b]);
    T[a] = second;
    T[b] = first;
    showSlots();
}

void moveUp() {
    int i;
    if (!readClampedIndices("Enter the index of T, whose value you want to be moved up: ", i))
        return;
    const SimTime moving(T[i]);
    // Slots 0 to i-1 each shift one place up: for example, i = 3 gives T0 to T4 = old T3, T0, T1,
    // T2, T4, while i = 0 changes nothing.
    for (int k = i; k >= 1; --k)
        T[k] = T[k - 1];
    T[0] = moving;
    showSlots();
}

void moveDown() {
    int i;
    if (!readClampedIndices("Enter the index of T, whose value you want to be moved down: ", i))
        return;
    const SimTime moving(T[i]);
    // The mirror image of moveUp: slots i+1 to 4 shift down one place and the moving value lands
    // in T4.
    for (int k = i; k <= slotCount - 2; ++k)
        T[k] = T[k + 1];
    T[slotCount - 1] = moving;
    showSlots();
}

void circleUp() {
    const SimTime first(T[0]);
    // T0 wraps around to T4 while every other value moves one index down.
    for (int k = 0; k <= slotCount - 2; ++k)
        T[k] = T[k + 1];
    T[slotCount - 1] = first;
    showSlots();
}

void circleDown() {
    const SimTime last(T[slotCount - 1]);
    for (int k = slotCount - 1; k >= 1; --k)
        T[k] = T[k - 1];
    T[0] = last;
    showSlots();
}

}  // namespace

void testRearranging() {
    runSubMenu("rearranging T", {
        {exchange, "exchange # and #"},
        {moveUp, "move up #"},
        {moveDown, "move down #"},
        {circleUp, "circle up"},
        {circleDown, "circle down"},
    });
}
