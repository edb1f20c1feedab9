/*
 * Defines the item helpers shared by the sub-menus: Dialogue's prompts and reads through
 * probekit's readers, the padded number, the matrix report, and the sub-menu wrapper that lists
 * the slots without a pause.
 */
#include "Items.h"

namespace spacebench {

void Dialogue::ask(const char* prompt) {
    // Only the first prompt of a Dialogue gets this extra line end, so it follows two line ends
    // and each later prompt one.
    if (!asked)
        std::cout << std::endl;
    std::cout << std::endl << prompt << std::flush;
    asked = true;
}

bool Dialogue::slot(const char* prompt, int& index) {
    ask(prompt);
    if (!probekit::readNearestInt(index))
        return false;
    // The clamp maps typed values onto the slots: with N = 2, typing 5 gives slot 1 and typing -3
    // gives slot 0.
    index = clampSlot(index);
    return true;
}

bool Dialogue::slots(const char* prompt, int& first, int& second) {
    // A pair of slots uses the same range as a single slot, 0 .. N-1.
    return clamped(prompt, 0, N - 1, first, second);
}

bool Dialogue::clamped(const char* prompt, int low, int high, int& first, int& second) {
    ask(prompt);
    // Both ints are read before either is clamped; if either read fails, the caller returns
    // without using them.
    if (!probekit::readNearestInt(first) || !probekit::readNearestInt(second))
        return false;
    first = probekit::clampInto(first, low, high);
    second = probekit::clampInto(second, low, high);
    return true;
}

bool Dialogue::numbers(const char* prompt, double* values, int count) {
    ask(prompt);
    // Reading stops at the first failed number, and the caller then returns without using the
    // values already read.
    for (int k = 0; k < count; ++k)
        if (!probekit::readNumber(values[k]))
            return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Wide& number) {
    return out << std::setw(7) << number.value;
}

void report(const std::string& text, const HMatrx3D& result) {
    std::cout << std::endl << std::endl << text;
    // Uses the text's length as the indent, so rows 2 to 4 stand under the first row, which
    // follows the text on its line.
    printMatrix(std::cout, result, static_cast<int>(text.size()));
    std::cout << showSlots;
}

void runSubMenu(const char* title, probekit::MenuTable items) {
    // The lambda handed to probekit lists the slots without waiting for the user.
    probekit::runSubMenu(title, [] { showSlots(std::cout, false); }, items);
}

}  // namespace spacebench
