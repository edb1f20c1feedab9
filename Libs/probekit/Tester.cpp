/*
 * Runs the numbered menus over the line buffer installed on std::cin. run() draws the menu, drops
 * what is left of the previous line, reads one whole line and turns it into a choice with
 * parseChoice(). Anything but a whole number in range writes a hint and redraws the menu; 0 or the
 * end of input ends the loop. inputPending() and waitForUser() work on the same buffer, and
 * newScreen() decides only once whether output is a terminal.
 */
#include "Tester.h"

#include "ConsoleInput.h"
#include "Terminal.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void discardRestOfLine() {
    probekit::LineBuffer& input = probekit::consoleInput();
    while (input.pendingInLine() > 0)
        input.sbumpc();
}

// Reads one whole line (without its line end). False at the end of input.
bool readLine(std::string& text) {
    // Installs the line buffer before the first read, so getline goes through it.
    probekit::consoleInput();
    if (!std::getline(std::cin, text))
        return false;
    return true;
}

// Writes text and a line end, flushing at each of its line ends: a title
// may hold several lines ("\n\n\nTesting ...").
void writeLines(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n')
            std::cout << std::endl;
        else
            std::cout << *c;
    }
    std::cout << std::endl;
}

// The choice as a number, or -1 for anything that is not one.
long parseChoice(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin || errno != 0)
        return -1;
    // Blanks, tabs and a carriage return from a CRLF line may trail the number: "3 " gives 3,
    // while "3x" gives -1.
    while (*end == ' ' || *end == '\t' || *end == '\r')
        ++end;
    return *end == '\0' ? value : -1;
}

}  // namespace

Tester::Tester(const char* menuTitle, int clearsScreen, int isTopLevel, int /*reserved*/)
    : title(menuTitle), clearScreen(clearsScreen), topLevel(isTopLevel) {}

void Tester::addItem(MenuAction action, const char* label) { items.push_back(Item{action, label}); }

void Tester::draw() const {
    if (clearScreen)
        newScreen();
    writeLines(title);
    for (std::size_t i = 0; i < items.size(); ++i)
        std::cout << "  " << i + 1 << "  " << items[i].label << std::endl;
    std::cout << "  0  " << (topLevel ? "Quit" : "Back") << std::endl;
    std::cout << "Choice: " << std::flush;
}

int Tester::run() {
    int itemsRun = 0;
    for (;;) {
        draw();
        // Drops what an action left unread of its line, so that rest is not taken as the menu
        // choice.
        discardRestOfLine();
        std::string text;
        if (!readLine(text)) {
            std::cout << std::endl;
            return itemsRun;
        }
        long choice = parseChoice(text);
        if (choice == 0)
            return itemsRun;
        const long itemCount = static_cast<long>(items.size());
        if (choice < 1 || choice > itemCount) {
            std::cout << "Please choose a number from 0 to " << itemCount << "." << std::endl;
            continue;
        }
        items[static_cast<std::size_t>(choice - 1)].action();
        ++itemsRun;
    }
}

int inputPending() {
    return probekit::consoleInput().pendingInLine() > 0 ? 1 : 0;
}

void newScreen() {
    // Decided on the first call and kept for the rest of the run.
    static const bool terminal = probekit::outputIsTerminal();
    if (terminal)
        probekit::clearTerminal();
}

void waitForUser() {
    std::cout << "-- press Enter to continue --" << std::endl;
    discardRestOfLine();
    std::string text;
    readLine(text);
}

void skipPause() {}
