/*
 * Drives the Deque page of boxbench through PageSession, checking prompts, reports and the print
 * after each menu item. A Deque print shows only its first and last element and "?" for those in
 * between. So the expected bodies follow from the order of prepends and appends. The tests also
 * cover removal from both ends of an empty Deque, copy and assignment, refused input, and end of
 * input at a prompt.
 */
#include "PageSession.h"

#include <string>

namespace {

// Must match the page's menu text exactly.
const std::string menu =
    "Testing Deque\n"
    "  1  Deque (const Deque&)\n"
    "  2  operator = (const Deque&)\n"
    "  3  prepend (...)\n"
    "  4  append (...)\n"
    "  5  removeFirst ()\n"
    "  6  removeLast ()\n"
    "  7  removeAll ()\n"
    "  8  First ()\n"
    "  9  Last ()\n"
    "  0  Back\n"
    "Choice: ";

const std::string prepend = "Enter 1 or more ints to prepend: ";
const std::string append = "Enter 1 or more ints to append: ";

class DequePage : public boxbench_sessions::PageSession {
protected:
    DequePage() : PageSession("Deque", menu) {}
};

TEST_F(DequePage, PrependAppendCopyAssignRemoveAndLeave) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("5\n").reports("removeFirst () returned NULL").shows("", 0),
        item("6\n").reports("removeLast () returned NULL").shows("", 0),
        item("8\n").reports("First () returned NULL").shows("", 0),
        item("9\n").reports("Last () returned NULL").shows("", 0),
        item("3\n1 2 3\n").prompts(prepend).reports("prepend () completed").shows("3,?,1", 3),
        item("4\n4\n").prompts(append).reports("append () completed").shows("3,?,?,4", 4),
        item("8\n").reports("First () returned 3").shows("3,?,?,4", 4),
        item("9\n").reports("Last () returned 4").shows("3,?,?,4", 4),
        twoPrints("1\n", "Deque (const Deque&)", "3,?,?,4", 4),
        twoPrints("2\n", "operator = (const Deque&)", "3,?,?,4", 4),
        item("5\n").reports("removeFirst () returned 3").shows("2,?,4", 3),
        item("6\n").reports("removeLast () returned 4").shows("2,1", 2),
        badNumber("4\n?\n", append),
        badNumber("3\n\n\nx\n", prepend),
        item("6\n").reports("removeLast () returned 1").shows("2", 1),
        item("5\n").reports("removeFirst () returned 2").shows("", 0),
        item("6\n").reports("removeLast () returned NULL").shows("", 0),
        item("4\n5 9\n").prompts(append).reports("append () completed").shows("5,9", 2),
        item("7\n").reports("removeAll () completed").shows("", 0),
        twoPrints("2\n", "operator = (const Deque&)", "", 0),
        item("3\n6\n").prompts(prepend).reports("prepend () completed").shows("6", 1),
        item("4\n7 8\n").prompts(append).reports("append () completed").shows("6,?,8", 3),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(DequePage, EndOfInputAtAPromptStoresNothing) {
    struct Case {
        const char* input;
        std::string prompt;
    };
    // The trailing space after the choice is not an answer, so it ends at the prompt the same way
    // the bare cases do.
    for (const Case& c : {Case{"3\n", prepend}, Case{"4\n", append}, Case{"4\n ", append}})
        expectEndOfInput(c.input, c.prompt + menu + "\n");
}

}  // namespace
