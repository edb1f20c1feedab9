// "testing relational & equality operators": three sub-menus of eight
// comparisons of neighbouring slots.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

// One relational or equality operator: text is printed between the two slot names, and holds
// evaluates the operator. The captureless lambdas below convert to this pointer type.
struct Comparison {
    const char* text;  // between "(Ti" and "j)"
    bool (*holds)(const SimTime&, const SimTime&);
};

const Comparison equal = {" == T", [](const SimTime& a, const SimTime& b) { return a == b; }};
const Comparison notEqual = {" != T", [](const SimTime& a, const SimTime& b) { return a != b; }};
const Comparison less = {" < T", [](const SimTime& a, const SimTime& b) { return a < b; }};
const Comparison lessEqual = {" <= T", [](const SimTime& a, const SimTime& b) { return a <= b; }};
const Comparison greater = {" > T", [](const SimTime& a, const SimTime& b) { return a > b; }};
const Comparison greaterEqual = {" >= T",
                                 [](const SimTime& a, const SimTime& b) { return a >= b; }};

// Ti with its neighbour Ti+1.
void compare(const Comparison& comparison, int i) {
    // Both slots are only read, so no comparison changes T; i runs from 0 to 3, which keeps i + 1
    // within T4.
    const bool result = comparison.holds(T[i], T[i + 1]);
    // The result shows twice, as a number and as a word: for example, T0 == T1 on equal values
    // prints a tab, then (T0 == T1) = 1 (TRUE).
    report("\t(T", i, comparison.text, i + 1, ") = ", result ? 1 : 0, " (",
           result ? "TRUE" : "FALSE", ")");
}

void equalityMenu() {
    // Each comparison menu pairs an operator with its counterpart over the four neighbour pairs:
    // == with !=, < with <=, and > with >=.
    runSubMenu("testing equality operators", {
        {[] { compare(equal, 0); }, "T0 == T1"},
        {[] { compare(equal, 1); }, "T1 == T2"},
        {[] { compare(equal, 2); }, "T2 == T3"},
        {[] { compare(equal, 3); }, "T3 == T4"},
        {[] { compare(notEqual, 0); }, "T0 != T1"},
        {[] { compare(notEqual, 1); }, "T1 != T2"},
        {[] { compare(notEqual, 2); }, "T2 != T3"},
        {[] { compare(notEqual, 3); }, "T3 != T4"},
    });
}

void lessMenu() {
    // The two spaces before < keep these item texts aligned with those of <=.
    runSubMenu("testing relational operators (1)", {
        {[] { compare(less, 0); }, "T0  < T1"},
        {[] { compare(less, 1); }, "T1  < T2"},
        {[] { compare(less, 2); }, "T2  < T3"},
        {[] { compare(less, 3); }, "T3  < T4"},
        {[] { compare(lessEqual, 0); }, "T0 <= T1"},
        {[] { compare(lessEqual, 1); }, "T1 <= T2"},
        {[] { compare(lessEqual, 2); }, "T2 <= T3"},
        {[] { compare(lessEqual, 3); }, "T3 <= T4"},
    });
}

// Shares its title with the menu of < and <=.
void greaterMenu() {
    runSubMenu("testing relational operators (1)", {
        {[] { compare(greater, 0); }, "T0  > T1"},
        {[] { compare(greater, 1); }, "T1  > T2"},
        {[] { compare(greater, 2); }, "T2  > T3"},
        {[] { compare(greater, 3); }, "T3  > T4"},
        {[] { compare(greaterEqual, 0); }, "T0 >= T1"},
        {[] { compare(greaterEqual, 1); }, "T1 >= T2"},
        {[] { compare(greaterEqual, 2); }, "T2 >= T3"},
        {[] { compare(greaterEqual, 3); }, "T3 >= T4"},
    });
}

}  // namespace

void testComparisons() {
    // Three sub-menus cover all six operators, and each one comes back here when the user leaves
    // it.
    runSubMenu("testing relational & equality operators", {
        {equalityMenu, "equality operators (==, !=)"},
        {lessMenu, "relational operators (<, <=)"},
        {greaterMenu, "relational operators (>, >=)"},
    });
}
