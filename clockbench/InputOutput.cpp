// "testing input/output operations": reading and printing with the default
// and with typed formats, strftime, and a long listing of steps.
#include "Console.h"
#include "Menus.h"

#include <iomanip>

using namespace clockbench;

namespace {

// The format buildAndPrint uses to show the step value.
const char* const stepFormat = "%D:%0s:%0H:%0M:%0S:%0F";

// Streams as the value printed with a format, so a report can name it.
struct Printed {
    // A reference, so a Printed must not outlive its SimTime; each one here is a temporary inside
    // a single output expression.
    const SimTime& time;
    const char* format;
};

std::ostream& operator<<(std::ostream& out, const Printed& printed) {
    return printed.time.print(out, printed.format);
}

void readWithDefaultFormat() {
    writePrompt("Enter the value to read: ");
    SimTime t;
    // On a mismatch, rejectSimTime clears the stream and drops the line, and nothing is stored.
    if (!(std::cin >> t)) {
        rejectSimTime();
        return;
    }
    // A report follows only when an index was read; an out-of-range index is still reported but
    // stores nothing.
    if (storeAtIndexRead(t))
        report("\t'SimTime::read (cin, \"", SimTime::InputFormat(), "\");' read ", t);
}

void readWithFormat() {
    char format[256];
    if (!readFormatLine("Enter a string as the format to use: ", format))
        return;
    writePrompt("Enter the value to read: ");
    SimTime t;
    if (!t.read(std::cin, format)) {
        rejectSimTime();
        return;
    }
    if (storeAtIndexRead(t))
        report("\t'SimTime::read (cin, \"", format, "\");' read ", t);
}

void printWithFormat() {
    char format[256];
    int k;
    if (!readFormatLine("Enter a string as the format to use: ", format) ||
        !readClampedIndices("Enter the index of T, whose value should be printed: ", k))
        return;
    report("\t'SimTime::print (cout, \"", format, "\");' printed ", Printed{T[k], format});
}

void strftimeWithFormat() {
    char format[256];
    int k;
    if (!readFormatLine("Enter a string as the format to use: ", format) ||
        !readClampedIndices("Enter the index of T, whose value should be printed: ", k))
        return;
    char s[40];
    // s holds 40 chars, the same 40 that the report shows.
    T[k].strftime(s, 40, format);
    report("\t'SimTime::strftime (s, ", 40, ", \"", format, "\");' produced ", s);
}

void printSteps(SimTime t, const SimTime& step, unsigned n) {
    for (unsigned k = 0; k < n; ++k) {
        // This pauses before steps 1, 21, 41 and so on; for example, n = 45 pauses three times.
        if (k % 20 == 0) {
            waitForUser();
            if (std::cin.eof())  // each pause takes a line: no more lines, no more steps
                return;
        }
        std::cout << std::setw(10) << k + 1 << ": " << t << " = " << t.inSeconds();
        lineEnd();
        // t is this function's own copy, so stepping never changes the start slot.
        t += step;
    }
}

void buildAndPrint() {
    int a, b;
    unsigned n;
    if (!readClampedIndices("Enter the index of T, whose value should be the start value: ", a))
        return;
    // The start value is copied as soon as its index is read, before the step index and count are
    // asked for.
    const SimTime t(T[a]);
    if (!readClampedIndices("Enter the index of T, whose value should be the step value: ", b) ||
        !readValues("Enter 1 unsigned as the # of values to print: ", n))
        return;
    lineEnd();
    lineEnd();
    std::cout << "this will now print " << n << " SimTimes starting" << " with " << t;
    lineEnd();
    std::cout << "and stepping with " << Printed{T[b], stepFormat};
    lineEnd();
    lineEnd();
    printSteps(t, T[b], n);
    lineEnd();
    listSlots(std::cout, true);
}

}  // namespace

void testInputOutput() {
    runSubMenu("testing input/output operations", {
        {readWithDefaultFormat, "read with default format"},
        {readWithFormat, "read with format"},
        {printWithFormat, "print with format"},
        {strftimeWithFormat, "strftime with format"},
        {buildAndPrint, "build and print any number"},
    });
}
