#ifndef PROBEKIT_CONSOLE_FRAME_H
#define PROBEKIT_CONSOLE_FRAME_H

// The frame the three consoles share around their menus: menus written as
// tables of label and action, the sub-menu loop, prompts, the reading of
// numbers and indices with the one-line notes for input that cannot be
// used, and the rule for the end of input. What a console shows (its
// objects, its reports, its pages) stays with the console.

#include "Tester.h"

#include <functional>
#include <initializer_list>
#include <iostream>

namespace probekit {

// A newline followed by a flush: the only way the consoles end a line.
inline void lineEnd() { std::cout << std::endl; }

// One item of a menu: the action it runs, and its label (a string literal).
// A row holds its own action, so reordering rows cannot mix them up.
struct MenuRow {
    MenuAction action;
    const char* label;
};
using MenuTable = std::initializer_list<MenuRow>;

// Adds the rows to menu, numbered in the order given.
void addRows(Tester& menu, MenuTable rows);

// A sub-menu: show() on entry, the menu of rows under title until the user
// leaves it, show() again on exit.
void runSubMenu(const char* title, const std::function<void()>& show, MenuTable rows);

// Two line ends, then the prompt text; the user types on the same line.
void writePrompt(const char* text);

// How a listing of a console's objects begins: two line ends, then the
// pause (waitForUser() when pause is set, else skipPause()), then a fresh
// screen.
void beginListing(std::ostream& out, bool pause);

// True once standard input has ended and nothing typed is left unread:
// readers then return false without a note, and the menus end.
bool inputEnded();

// When the note about refused input is written: at once, under the prompt,
// or held for the report that follows (a report that begins with a screen
// clear would wipe a note written before it off a terminal).
enum class Note { atOnce, held };

// Refuses the rest of the current line: the note (written as a line of its
// own, or held), the stream's error state cleared and the rest of the line
// discarded. At the end of input it writes and holds nothing.
void refuseLine(const char* note, Note when = Note::atOnce);

// The note held for the report that follows, NULL when there is none.
// Taking it clears it.
const char* takeHeldNote();

// Readers of one value. On input they cannot use they refuse the line with
// their note; then, and at the end of input, they return false and the
// caller applies nothing (value may have changed then, but means nothing).
//
// int and double through >>: text, and a number beyond the type's range,
// get "not a number: input ignored".
bool readNumber(int& value, Note when = Note::atOnce);
bool readNumber(double& value);
// An unsigned through >>, which would wrap "-1" round to a huge count: a
// minus sign, like any other failure, gets "not an unsigned number: input
// ignored".
bool readUnsigned(unsigned& value);
// An int for which a number beyond int's range counts as the nearest int;
// text gets "not a number: input ignored".
bool readNearestInt(int& value);
// An index, read by hand: text gets "not a number: input ignored", a
// negative number (but -0) or one larger than an unsigned holds "not a
// valid index: input ignored".
bool readIndex(unsigned& value);

// value held into low .. high.
int clampInto(int value, int low, int high);

}  // namespace probekit

#endif
