#include "ConsoleFrame.h"

#include <climits>
#include <limits>

namespace probekit {

namespace {

const char* const notANumber = "not a number: input ignored";
const char* const notAnUnsigned = "not an unsigned number: input ignored";
const char* const notAnIndex = "not a valid index: input ignored";

// The note a refused line left for the report that follows (NULL: none).
const char* heldNote = nullptr;

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// What every reader through >> does once it has tried.
bool accepted(const char* note, Note when = Note::atOnce) {
    if (std::cin)
        return true;
    refuseLine(note, when);
    return false;
}

// The digits of an index, after its sign. Stops taking digits into account
// once the number exceeds what an index can hold, but reads them all.
unsigned long long readDigits() {
    const unsigned long long limit = std::numeric_limits<unsigned>::max();
    unsigned long long number = 0;
    while (isDigit(std::cin.peek())) {
        const int digit = std::cin.get() - '0';
        if (number <= limit)
            number = number * 10 + static_cast<unsigned long long>(digit);
    }
    return number;
}

}  // namespace

void addRows(Tester& menu, MenuTable rows) {
    for (const MenuRow& row : rows)
        menu.addItem(row.action, row.label);
}

void runSubMenu(const char* title, const std::function<void()>& show, MenuTable rows) {
    show();
    Tester menu(title, 0, 0, 0);
    addRows(menu, rows);
    menu.run();
    show();
}

void writePrompt(const char* text) {
    lineEnd();
    lineEnd();
    std::cout << text << std::flush;
}

void beginListing(std::ostream& out, bool pause) {
    out << std::endl << std::endl;
    if (pause)
        waitForUser();
    else
        skipPause();
    newScreen();
}

bool inputEnded() { return std::cin.eof() && !inputPending(); }

void refuseLine(const char* note, Note when) {
    if (inputEnded())
        return;
    if (when == Note::held) {
        heldNote = note;
    } else {
        std::cout << note;
        lineEnd();
    }
    std::cin.clear();
    while (inputPending())
        std::cin.get();
}

const char* takeHeldNote() {
    const char* note = heldNote;
    heldNote = nullptr;
    return note;
}

bool readNumber(int& value, Note when) {
    std::cin >> value;
    return accepted(notANumber, when);
}

bool readNumber(double& value) {
    std::cin >> value;
    return accepted(notANumber);
}

bool readUnsigned(unsigned& value) {
    std::cin >> std::ws;
    if (!inputEnded() && std::cin.peek() == '-') {
        refuseLine(notAnUnsigned);
        return false;
    }
    std::cin >> value;
    return accepted(notAnUnsigned);
}

bool readNearestInt(int& value) {
    // Set first: >> leaves value alone when it meets the end of input at
    // once, and a failed read may then leave INT_MAX or INT_MIN behind only
    // for a number beyond int's range (with the fail bit set). That is still
    // a number, and the nearest int.
    value = 0;
    std::cin >> value;
    if (!std::cin && (value == INT_MAX || value == INT_MIN) && !std::cin.bad())
        std::cin.clear(std::cin.rdstate() & ~std::ios::failbit);
    return accepted(notANumber);
}

// Read by hand: >> would wrap "-1" round to a huge index without complaint,
// and fails alike on text and on a number too large, which need different
// notes.
bool readIndex(unsigned& value) {
    std::cin >> std::ws;
    if (inputEnded())
        return false;
    const bool negative = std::cin.peek() == '-';
    if (negative || std::cin.peek() == '+')
        std::cin.get();
    if (!isDigit(std::cin.peek())) {
        refuseLine(notANumber);
        return false;
    }
    const unsigned long long number = readDigits();
    if (number > std::numeric_limits<unsigned>::max() || (negative && number != 0)) {
        refuseLine(notAnIndex);
        return false;
    }
    value = static_cast<unsigned>(number);
    return true;
}

int clampInto(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace probekit
