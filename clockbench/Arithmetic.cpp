// "testing arithmetic operators": sums and differences of neighbouring
// slots, products and quotients with a factor read per item, inversion.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

// One binary operator on two slots, in both forms: apply returns a new SimTime and leaves both
// slots alone, while assign writes the result into the left slot. The captureless lambdas below
// convert to these function pointers.
struct SlotOperation {
    const char* text;        // between "(Ti" and "j)"
    const char* assignText;  // the same for the assigning form
    SimTime (*apply)(const SimTime&, const SimTime&);
    void (*assign)(SimTime&, const SimTime&);
};

const SlotOperation addition = {
    " + T", " += T", [](const SimTime& a, const SimTime& b) { return a + b; },
    [](SimTime& a, const SimTime& b) { a += b; }};
const SlotOperation subtraction = {
    " - T", " -= T", [](const SimTime& a, const SimTime& b) { return a - b; },
    [](SimTime& a, const SimTime& b) { a -= b; }};

// Ti with its neighbour Ti+1.
void combine(const SlotOperation& operation, int i) {
    // Ti and Ti+1 are only read, and with i from 0 to 3 the right operand is at most T4. For i = 1
    // with addition, the report is a tab, then (T1 + T2) = <sum> = <seconds>.
    const SimTime r = operation.apply(T[i], T[i + 1]);
    reportValue(r, "\t(T", i, operation.text, i + 1, ") = ");
}

void combineInPlace(const SlotOperation& operation, int i) {
    // Ti takes the result and Ti+1 stays unchanged, so the listing after the report shows the new
    // Ti, and repeating the item applies Ti+1 again.
    operation.assign(T[i], T[i + 1]);
    reportValue(T[i], "\t(T", i, operation.assignText, i + 1, ") = ");
}

// One operator between a slot and a double, which is read per item through prompt; apply and
// assign split the same way as in SlotOperation.
struct Scaling {
    const char* prompt;
    const char* text;        // between "(Ti" and the factor
    const char* assignText;  // the same for the assigning form
    SimTime (*apply)(const SimTime&, const double&);
    void (*assign)(SimTime&, const double&);
};

const Scaling multiplication = {
    "Enter 1 double as factor to multiply with: ", " * ", " *= ",
    [](const SimTime& a, const double& d) { return a * d; },
    [](SimTime& a, const double& d) { a *= d; }};
const Scaling division = {
    "Enter 1 double as factor to divide by: ", " / ", " /= ",
    [](const SimTime& a, const double& d) { return a / d; },
    [](SimTime& a, const double& d) { a /= d; }};

void scale(const Scaling& scaling, int i) {
    double d;
    // An unreadable factor ends the item before anything is computed, so every slot keeps its
    // value.
    if (!readValues(scaling.prompt, d))
        return;
    const SimTime r = scaling.apply(T[i], d);
    // The factor is echoed in the report: for example, d = 2.5 on T3 with multiplication gives a
    // tab, then (T3 * 2.5) = <product> = <seconds>.
    reportValue(r, "\t(T", i, scaling.text, d, ") = ");
}

void scaleInPlace(const Scaling& scaling, int i) {
    double d;
    if (!readValues(scaling.prompt, d))
        return;
    scaling.assign(T[i], d);
    // Here T[i] itself is scaled, so the listing after the report already shows the new value.
    reportValue(T[i], "\t(T", i, scaling.assignText, d, ") = ");
}

void invert(int i) {
    // Unary minus builds a new value, and T[i] keeps its sign.
    const SimTime r = -T[i];
    reportValue(r, "\t(-T", i, ") = ");
}

void additionMenu() {
    // Four items per form cover the neighbour pairs T0/T1 to T3/T4; the plain forms come first and
    // the assigning forms after them.
    runSubMenu("testing addition (+, +=)", {
        {[] { combine(addition, 0); }, "T0 +  T1"},
        {[] { combine(addition, 1); }, "T1 +  T2"},
        {[] { combine(addition, 2); }, "T2 +  T3"},
        {[] { combine(addition, 3); }, "T3 +  T4"},
        {[] { combineInPlace(addition, 0); }, "T0 += T1"},
        {[] { combineInPlace(addition, 1); }, "T1 += T2"},
        {[] { combineInPlace(addition, 2); }, "T2 += T3"},
        {[] { combineInPlace(addition, 3); }, "T3 += T4"},
    });
}

void subtractionMenu() {
    runSubMenu("testing subtraction (-, -=)", {
        {[] { combine(subtraction, 0); }, "T0 -  T1"},
        {[] { combine(subtraction, 1); }, "T1 -  T2"},
        {[] { combine(subtraction, 2); }, "T2 -  T3"},
        {[] { combine(subtraction, 3); }, "T3 -  T4"},
        {[] { combineInPlace(subtraction, 0); }, "T0 -= T1"},
        {[] { combineInPlace(subtraction, 1); }, "T1 -= T2"},
        {[] { combineInPlace(subtraction, 2); }, "T2 -= T3"},
        {[] { combineInPlace(subtraction, 3); }, "T3 -= T4"},
    });
}

void multiplicationMenu() {
    runSubMenu("testing multiplication (*, *=)", {
        {[] { scale(multiplication, 0); }, "T0 *  d"},
        {[] { scale(multiplication, 1); }, "T1 *  d"},
        {[] { scale(multiplication, 2); }, "T2 *  d"},
        {[] { scale(multiplication, 3); }, "T3 *  d"},
        {[] { scaleInPlace(multiplication, 0); }, "T0 *= d"},
        {[] { scaleInPlace(multiplication, 1); }, "T1 *= d"},
        {[] { scaleInPlace(multiplication, 2); }, "T2 *= d"},
        {[] { scaleInPlace(multiplication, 3); }, "T3 *= d"},
    });
}

void divisionMenu() {
    runSubMenu("testing division (/, /=)", {
        {[] { scale(division, 0); }, "T0 /  d"},
        {[] { scale(division, 1); }, "T1 /  d"},
        {[] { scale(division, 2); }, "T2 /  d"},
        {[] { scale(division, 3); }, "T3 /  d"},
        {[] { scaleInPlace(division, 0); }, "T0 /= d"},
        {[] { scaleInPlace(division, 1); }, "T1 /= d"},
        {[] { scaleInPlace(division, 2); }, "T2 /= d"},
        {[] { scaleInPlace(division, 3); }, "T3 /= d"},
    });
}

void inversionMenu() {
    // Inversion needs no neighbour, so all five slots are offered.
    runSubMenu("testing inversion", {
        {[] { invert(0); }, "-T0"},
        {[] { invert(1); }, "-T1"},
        {[] { invert(2); }, "-T2"},
        {[] { invert(3); }, "-T3"},
        {[] { invert(4); }, "-T4"},
    });
}

}  // namespace

void testArithmetic() {
    // Each item opens its own sub-menu, and leaving that sub-menu comes back to this one.
    runSubMenu("testing arithmetic operators", {
        {additionMenu, "addition (+, +=)"},
        {subtractionMenu, "subtraction (-, -=)"},
        {multiplicationMenu, "multiplication (*, *=)"},
        {divisionMenu, "division (/, /=)"},
        {inversionMenu, "inversion (unary -)"},
    });
}
