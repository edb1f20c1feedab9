#include "PageSession.h"

#include <string>

namespace {

const std::string menu =
    "Testing Stack\n"
    "  1  Stack (const Stack&)\n"
    "  2  operator = (const Stack&)\n"
    "  3  push (...)\n"
    "  4  pop ()\n"
    "  5  removeAll ()\n"
    "  6  Top ()\n"
    "  0  Back\n"
    "Choice: ";

const std::string push = "Enter 1 or more ints to push: ";

class StackPage : public boxbench_sessions::PageSession {
protected:
    StackPage() : PageSession("Stack", menu) {}
};

TEST_F(StackPage, PushCopyAssignPopAndLeave) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("4\n").reports("pop () returned NULL").shows("", 0),
        item("6\n").reports("Top () returned NULL").shows("", 0),
        twoPrints("2\n", "operator = (const Stack&)", "", 0),
        item("3\n1 2 3\n").prompts(push).reports("push () completed").shows("3,?,?", 3),
        item("6\n").reports("Top () returned 3").shows("3,?,?", 3),
        twoPrints("1\n", "Stack (const Stack&)", "3,?,?", 3),
        twoPrints("2\n", "operator = (const Stack&)", "3,?,?", 3),
        item("4\n").reports("pop () returned 3").shows("2,?", 2),
        item("3\n4\n").prompts(push).reports("push () completed").shows("4,?,?", 3),
        badNumber("3\nfour\n", push),
        // The value before the bad one stays pushed; the rest of the line is dropped.
        item("3\n5 x 6\n").prompts(push).notes(notANumber).reports("push () completed")
            .shows("5,?,?,?", 4),
        item("4\n").reports("pop () returned 5").shows("4,?,?", 3),
        item("4\n").reports("pop () returned 4").shows("2,?", 2),
        item("4\n").reports("pop () returned 2").shows("1", 1),
        item("4\n").reports("pop () returned 1").shows("", 0),
        item("4\n").reports("pop () returned NULL").shows("", 0),
        item("3\n7 8\n").prompts(push).reports("push () completed").shows("8,?", 2),
        item("5\n").reports("removeAll () completed").shows("", 0),
        item("3\n9\n").prompts(push).reports("push () completed").shows("9", 1),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// The values of one line end with that line, whatever stands between the last
// value and the line end; the next line is the menu's again ("6" is Top ()).
TEST_F(StackPage, ValuesEndWithTheirLine) {
    for (const char* line : {"1 2 3\n", "1 2 3 \n", "1 2 3  \t \n", "1 2 3\r\n", "1 2 3x\n",
                             "1 2 3, \n", "1,2,3\n"}) {
        SCOPED_TRACE(line);
        expectSession({
            {"", mainMenu},
            framed(enterPage(), "", 0),
            item("3\n" + std::string(line)).prompts(push).reports("push () completed")
                .shows("3,?,?", 3),
            item("6\n").reports("Top () returned 3").shows("3,?,?", 3),
            {"0\n", mainMenu},
            {"0\n", ""},
        });
    }
}

// At a terminal the screen is cleared on entering the page and before each
// report. The note about a value refused after others starts the report, so
// the clear cannot wipe it; a prompt refused without a report keeps its note
// under the prompt.
TEST_F(StackPage, AtATerminalTheScreenClearsBeforeEachReport) {
    expectTerminalSession({
        programStart,
        framed(enterPage(), "", 0),
        item("3\n1 2\n").prompts(push).reports("push () completed").shows("2,?", 2),
        item("3\n5 x 6\n").prompts(push).notes(notANumber).reports("push () completed")
            .shows("5,?,?", 3),
        badNumber("3\nfour\n", push),
        item("4\n").reports("pop () returned 5").shows("2,?", 2),
        twoPrints("1\n", "Stack (const Stack&)", "2,?", 2),
        twoPrints("2\n", "operator = (const Stack&)", "2,?", 2),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(StackPage, EndOfInputAtThePromptPushesNothing) {
    for (const char* input : {"3\n", "3\n  "})
        expectEndOfInput(input, push + menu + "\n");
}

}  // namespace
