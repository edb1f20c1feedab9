/*
 * Drives the Queue page through one piped session, checking its first-in, first-out order, its
 * results on an empty queue and its handling of refused input. It also checks that input ending at
 * the append prompt appends nothing.
 */
#include "PageSession.h"

#include <string>

namespace {

// The page's own drawing; steps that name no next menu expect it after their print.
const std::string menu =
    "Testing Queue\n"
    "  1  Queue (const Queue&)\n"
    "  2  operator = (const Queue&)\n"
    "  3  append (...)\n"
    "  4  remove ()\n"
    "  5  removeAll ()\n"
    "  6  First ()\n"
    "  0  Back\n"
    "Choice: ";

const std::string append = "Enter 1 or more ints to append: ";

class QueuePage : public boxbench_sessions::PageSession {
protected:
    QueuePage() : PageSession("Queue", menu) {}
};

TEST_F(QueuePage, AppendCopyAssignRemoveAndLeave) {
    // After appending 1 2 3, the print shows only the first element and the others as "?", and
    // First and remove give 1, the oldest value. Re-entering after leaving shows an empty queue
    // again.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("4\n").reports("remove () returned NULL").shows("", 0),
        item("6\n").reports("First () returned NULL").shows("", 0),
        twoPrints("1\n", "Queue (const Queue&)", "", 0),
        item("3\n1 2 3\n").prompts(append).reports("append () completed").shows("1,?,?", 3),
        item("6\n").reports("First () returned 1").shows("1,?,?", 3),
        twoPrints("1\n", "Queue (const Queue&)", "1,?,?", 3),
        twoPrints("2\n", "operator = (const Queue&)", "1,?,?", 3),
        item("4\n").reports("remove () returned 1").shows("2,?", 2),
        badNumber("3\nnone\n", append),
        item("4\n").reports("remove () returned 2").shows("3", 1),
        item("4\n").reports("remove () returned 3").shows("", 0),
        item("4\n").reports("remove () returned NULL").shows("", 0),
        // An emptied queue takes new elements normally.
        item("3\n4\n").prompts(append).reports("append () completed").shows("4", 1),
        item("3\n5 6\n").prompts(append).reports("append () completed").shows("4,?,?", 3),
        item("4\n").reports("remove () returned 4").shows("5,?", 2),
        item("5\n").reports("removeAll () completed").shows("", 0),
        item("3\n7\n").prompts(append).reports("append () completed").shows("7", 1),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(QueuePage, EndOfInputAtThePromptAppendsNothing) {
    // Both inputs end inside the prompt; the tail expects the prompt followed straight by the menu
    // and a line end, with no report between.
    for (const char* input : {"3\n", "3\n  "})
        expectEndOfInput(input, append + menu + "\n");
}

}  // namespace
