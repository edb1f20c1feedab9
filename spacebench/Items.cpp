#include "Items.h"

#include <climits>

namespace spacebench {

namespace {

bool inputEnded() { return std::cin.eof() && !inputPending(); }

bool refuse() {
    if (!inputEnded()) {
        std::cout << "not a number: input ignored" << std::endl;
        std::cin.clear();
        while (inputPending())
            std::cin.get();
    }
    return false;
}

bool readInt(int& value) {
    if (std::cin >> value)
        return true;
    // A number beyond int's range is stored as INT_MAX or INT_MIN with the
    // fail bit set; it is still a number, and clamping makes it a valid one.
    if ((value == INT_MAX || value == INT_MIN) && !std::cin.bad()) {
        std::cin.clear(std::cin.rdstate() & ~std::ios::failbit);
        return true;
    }
    return refuse();
}

int clampInto(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

void Dialogue::ask(const char* prompt) {
    if (!asked)
        std::cout << std::endl;
    std::cout << std::endl << prompt << std::flush;
    asked = true;
}

bool Dialogue::slot(const char* prompt, int& index) {
    ask(prompt);
    if (!readInt(index))
        return false;
    index = clampSlot(index);
    return true;
}

bool Dialogue::slots(const char* prompt, int& first, int& second) {
    return clamped(prompt, 0, N - 1, first, second);
}

bool Dialogue::clamped(const char* prompt, int low, int high, int& first, int& second) {
    ask(prompt);
    if (!readInt(first) || !readInt(second))
        return false;
    first = clampInto(first, low, high);
    second = clampInto(second, low, high);
    return true;
}

bool Dialogue::numbers(const char* prompt, double* values, int count) {
    ask(prompt);
    for (int k = 0; k < count; ++k)
        if (!(std::cin >> values[k]))
            return refuse();
    return true;
}

std::ostream& operator<<(std::ostream& out, const Wide& number) {
    return out << std::setw(7) << number.value;
}

void report(const std::string& text, const HMatrx3D& result) {
    std::cout << std::endl << std::endl << text;
    printMatrix(std::cout, result, static_cast<int>(text.size()));
    std::cout << showSlots;
}

void runSubMenu(const char* title, std::initializer_list<Item> items) {
    showSlots(std::cout, false);
    Tester menu(title, 0, 0, 0);
    for (const Item& item : items)
        menu.addItem(item.action, item.label);
    menu.run();
    showSlots(std::cout, false);
}

}  // namespace spacebench
