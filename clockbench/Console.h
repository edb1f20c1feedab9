#ifndef CLOCKBENCH_CONSOLE_H
#define CLOCKBENCH_CONSOLE_H

// What every clockbench menu shares on top of probekit's console frame:
// the five slots and their listing, the reading of several values, indices
// and format lines, the reports, and the menus with the listing around them.

#include "ConsoleFrame.h"
#include "SimTime.h"

#include <iostream>
#include <type_traits>

// The working set T0 to T4, built while the program loads (before
// SimTime::setup) and destroyed after SimTime::cleanup.
extern SimTime T[5];
// The slot the part-extraction and base-conversion sub-menus work on: menu
// actions take no arguments.
extern int selectedSlot;

namespace clockbench {

const int slotCount = 5;

using probekit::lineEnd;
using probekit::MenuTable;
using probekit::writePrompt;

// Two line ends, the optional pause (waitForUser, else skipPause), a fresh
// screen, one line end, "\tTi = <value> = <inSeconds>" for each slot and one
// more line end.
void listSlots(std::ostream& out, bool pause);

// One value by its type: an unsigned refuses a minus sign (readUnsigned),
// an int or a double is read with >> (readNumber).
template <typename Value>
bool readValue(Value& value) {
    if constexpr (std::is_same_v<Value, unsigned>)
        return probekit::readUnsigned(value);
    else
        return probekit::readNumber(value);
}

// The prompt, then each value in the order named (an int, unsigned or
// double); false as soon as one could not be read, and the caller computes
// and stores nothing.
template <typename... Values>
bool readValues(const char* prompt, Values&... values) {
    writePrompt(prompt);
    return (readValue(values) && ...);
}

// A clamped index: 0 or less becomes 0, 5 or more becomes 4.
int clampedIndex(int number);

// One or more clamped indices read at one prompt, in order.
template <typename... Indices>
bool readClampedIndices(const char* prompt, Indices&... indices) {
    if (!readValues(prompt, indices...))
        return false;
    ((indices = clampedIndex(indices)), ...);
    return true;
}

// "Enter the index of T, where the value should be stored: "; a number from
// 0 to 4 receives value, any other stores nothing. False only when no
// number could be read (nothing is stored then either).
bool storeAtIndexRead(const SimTime& value);

// The prompt, then the rest of the line, at most 254 characters, into
// format; a longer line is cut and the character after the cut is taken as
// if it were the line end, the rest stays in the input. False at the end of
// input.
bool readFormatLine(const char* prompt, char (&format)[256]);

// A SimTime that did not match its format: the note, the stream cleared and
// the rest of the line discarded, as for a number.
void rejectSimTime();

// Two line ends, the pieces, one line end, then the slot listing with pause.
template <typename... Pieces>
void report(const Pieces&... pieces) {
    lineEnd();
    lineEnd();
    (std::cout << ... << pieces);
    lineEnd();
    listSlots(std::cout, true);
}

// A report that ends with a value and its seconds: "<value> = <seconds>".
template <typename... Pieces>
void reportValue(const SimTime& value, const Pieces&... pieces) {
    report(pieces..., value, " = ", value.inSeconds());
}

// A sub-menu: the slot listing without pause, the menu until the user leaves
// it, the listing without pause again.
void runSubMenu(const char* title, MenuTable items);

}  // namespace clockbench

#endif
