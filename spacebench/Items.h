#ifndef SPACEBENCH_ITEMS_H
#define SPACEBENCH_ITEMS_H

// What every test item shares on top of probekit's console frame: its
// prompts and reads, its report text and the report itself, and the
// sub-menus with the listing around them.

#include "ConsoleFrame.h"
#include "Slots.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

namespace spacebench {

// Writes an item's prompts and reads the answers. The first prompt follows
// two line ends, every further one a single line end; the user types on
// the prompt's line. Numbers are read as probekit's readers read them, an
// int beyond its range as the nearest int: text gets one note ("not a
// number: input ignored") and the rest of the line is dropped. Then, and at
// the end of input, a read returns false, and the item returns without
// changing anything.
class Dialogue {
public:
    // One slot index, clamped into 0 .. N-1.
    bool slot(const char* prompt, int& index);
    // Two slot indices at one prompt.
    bool slots(const char* prompt, int& first, int& second);
    // Two ints at one prompt, each clamped into low .. high.
    bool clamped(const char* prompt, int low, int high, int& first, int& second);
    // count doubles at one prompt.
    bool numbers(const char* prompt, double* values, int count);
    bool number(const char* prompt, double& value) { return numbers(prompt, &value, 1); }

private:
    void ask(const char* prompt);

    bool asked = false;
};

// A number that stands inside a report text: seven places wide, so that a
// matrix after the text still starts at the column its indent expects.
struct Wide {
    double value;
};
std::ostream& operator<<(std::ostream& out, const Wide& number);

// The report text from its pieces, in the console's number format.
template <typename... Pieces>
std::string reportText(const Pieces&... pieces) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2);
    (text << ... << pieces);
    return text.str();
}

// Two line ends, the text, the result and a line end, then the listing
// after a pause. A matrix result stands under itself, indented by the
// text's length.
void report(const std::string& text, const HMatrx3D& result);
template <typename Result>
void report(const std::string& text, const Result& result) {
    std::cout << std::endl << std::endl << text << result << std::endl << showSlots;
}

// The items on two matrix slots: prompt for i and j, then report
// "  'M [i] <symbol> M [j]' = " and what operation(M [i], M [j]) returns.
template <typename Operation>
void matrixPairItem(const char* prompt, const char* symbol, Operation operation) {
    Dialogue ask;
    int i, j;
    if (!ask.slots(prompt, i, j))
        return;
    report(reportText("  'M [", i, "] ", symbol, " M [", j, "]' = "), operation(M[i], M[j]));
}

// A sub-menu: the listing, the menu until the user leaves it, the listing
// again.
void runSubMenu(const char* title, probekit::MenuTable items);

}  // namespace spacebench

#endif
