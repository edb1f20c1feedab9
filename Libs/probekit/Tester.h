#ifndef PROBEKIT_TESTER_H
#define PROBEKIT_TESTER_H

#include <vector>

// probekit: the test-menu tool of the consoles.
//
// A Tester shows a numbered menu, runs the action of the item the user picks
// and offers the menu again until the user leaves it with 0. Input is read a
// whole line at a time, so a console behaves the same whether its standard
// input is a terminal, a pipe or a file.

// A menu item's action: takes nothing, returns nothing.
typedef void (*MenuAction)();

class Tester {
public:
    // menuTitle: shown above the items; must stay alive as long as the menu.
    // The three options:
    //   clearsScreen - non-zero: newScreen() before each drawing of the menu.
    //   isTopLevel   - non-zero: the leave entry 0 reads "Quit" (the program's
    //                  main menu) instead of "Back".
    //   reserved     - accepted and ignored.
    Tester(const char* menuTitle, int clearsScreen, int isTopLevel, int reserved);

    Tester(const Tester&) = delete;
    Tester& operator=(const Tester&) = delete;

    // Adds an item; items are numbered from 1 in the order added.
    // label: a string literal (it is not copied).
    void addItem(MenuAction action, const char* label);

    // Draws the menu and runs chosen items until the user chooses 0 or the
    // input ends. Returns the number of items run.
    int run();

private:
    struct Item {
        MenuAction action;
        const char* label;
    };
    void draw() const;

    const char* title;
    int clearScreen;
    int topLevel;
    std::vector<Item> items;
};

// Non-zero while characters of the current input line, its line end
// included, remain unread; zero once the line was read up to and including
// its line end. Never blocks.
int inputPending();

// Clears the screen when standard output is a terminal; writes nothing
// otherwise (so scripted sessions record no control sequences).
void newScreen();

// Writes "-- press Enter to continue --" on a line of its own, discards what
// remains unread of the current input line, then consumes one fresh line.
// Returns at once at the end of input.
void waitForUser();

// Used where no pause is wanted; shows nothing.
void skipPause();

#endif
