// "testing arithmetic operators": sums and differences of neighbouring
// slots, products and quotients with a factor read per item, inversion.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

struct SlotOperation {
    const char* text;        // between "(Ti" and "j)"
    const char* assignText;  // the same for the assigning form
    SimTime (*apply)(const SimTime&, const SimTime&);
    void (*assign)(SimTime&, const SimTime&);
};

const SlotOperation slotOperations[] = {
    {" + T", " += T", [](const SimTime& a, const SimTime& b) { return a + b; },
     [](SimTime& a, const SimTime& b) { a += b; }},
    {" - T", " -= T", [](const SimTime& a, const SimTime& b) { return a - b; },
     [](SimTime& a, const SimTime& b) { a -= b; }},
};
enum { plus, minus };

template <int op, int i>
void combine() {
    const SlotOperation& operation = slotOperations[op];
    const SimTime r = operation.apply(T[i], T[i + 1]);
    reportValue(r, "\t(T", i, operation.text, i + 1, ") = ");
}

template <int op, int i>
void combineInPlace() {
    const SlotOperation& operation = slotOperations[op];
    operation.assign(T[i], T[i + 1]);
    reportValue(T[i], "\t(T", i, operation.assignText, i + 1, ") = ");
}

struct Scaling {
    const char* prompt;
    const char* text;        // between "(Ti" and the factor
    const char* assignText;  // the same for the assigning form
    SimTime (*apply)(const SimTime&, const double&);
    void (*assign)(SimTime&, const double&);
};

const Scaling scalings[] = {
    {"Enter 1 double as factor to multiply with: ", " * ", " *= ",
     [](const SimTime& a, const double& d) { return a * d; },
     [](SimTime& a, const double& d) { a *= d; }},
    {"Enter 1 double as factor to divide by: ", " / ", " /= ",
     [](const SimTime& a, const double& d) { return a / d; },
     [](SimTime& a, const double& d) { a /= d; }},
};
enum { times, divided };

template <int op, int i>
void scale() {
    const Scaling& scaling = scalings[op];
    double d;
    if (!readValues(scaling.prompt, d))
        return;
    const SimTime r = scaling.apply(T[i], d);
    reportValue(r, "\t(T", i, scaling.text, d, ") = ");
}

template <int op, int i>
void scaleInPlace() {
    const Scaling& scaling = scalings[op];
    double d;
    if (!readValues(scaling.prompt, d))
        return;
    scaling.assign(T[i], d);
    reportValue(T[i], "\t(T", i, scaling.assignText, d, ") = ");
}

template <int i>
void invert() {
    const SimTime r = -T[i];
    reportValue(r, "\t(-T", i, ") = ");
}

void additionMenu() {
    runMenu("testing addition (+, +=)", {
        {combine<plus, 0>, "T0 +  T1"},
        {combine<plus, 1>, "T1 +  T2"},
        {combine<plus, 2>, "T2 +  T3"},
        {combine<plus, 3>, "T3 +  T4"},
        {combineInPlace<plus, 0>, "T0 += T1"},
        {combineInPlace<plus, 1>, "T1 += T2"},
        {combineInPlace<plus, 2>, "T2 += T3"},
        {combineInPlace<plus, 3>, "T3 += T4"},
    });
}

void subtractionMenu() {
    runMenu("testing subtraction (-, -=)", {
        {combine<minus, 0>, "T0 -  T1"},
        {combine<minus, 1>, "T1 -  T2"},
        {combine<minus, 2>, "T2 -  T3"},
        {combine<minus, 3>, "T3 -  T4"},
        {combineInPlace<minus, 0>, "T0 -= T1"},
        {combineInPlace<minus, 1>, "T1 -= T2"},
        {combineInPlace<minus, 2>, "T2 -= T3"},
        {combineInPlace<minus, 3>, "T3 -= T4"},
    });
}

void multiplicationMenu() {
    runMenu("testing multiplication (*, *=)", {
        {scale<times, 0>, "T0 *  d"},
        {scale<times, 1>, "T1 *  d"},
        {scale<times, 2>, "T2 *  d"},
        {scale<times, 3>, "T3 *  d"},
        {scaleInPlace<times, 0>, "T0 *= d"},
        {scaleInPlace<times, 1>, "T1 *= d"},
        {scaleInPlace<times, 2>, "T2 *= d"},
        {scaleInPlace<times, 3>, "T3 *= d"},
    });
}

void divisionMenu() {
    runMenu("testing division (/, /=)", {
        {scale<divided, 0>, "T0 /  d"},
        {scale<divided, 1>, "T1 /  d"},
        {scale<divided, 2>, "T2 /  d"},
        {scale<divided, 3>, "T3 /  d"},
        {scaleInPlace<divided, 0>, "T0 /= d"},
        {scaleInPlace<divided, 1>, "T1 /= d"},
        {scaleInPlace<divided, 2>, "T2 /= d"},
        {scaleInPlace<divided, 3>, "T3 /= d"},
    });
}

void inversionMenu() {
    runMenu("testing inversion", {
        {invert<0>, "-T0"},
        {invert<1>, "-T1"},
        {invert<2>, "-T2"},
        {invert<3>, "-T3"},
        {invert<4>, "-T4"},
    });
}

}  // namespace

void testArithmetic() {
    runMenu("testing arithmetic operators", {
        {additionMenu, "addition (+, +=)"},
        {subtractionMenu, "subtraction (-, -=)"},
        {multiplicationMenu, "multiplication (*, *=)"},
        {divisionMenu, "division (/, /=)"},
        {inversionMenu, "inversion (unary -)"},
    });
}
