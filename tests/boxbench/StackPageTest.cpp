#include "Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::runSession;

namespace {

// One step of a session: what is typed, and everything the console writes
// in answer up to the next "Choice: ". mainMenu stands for a drawing of the
// main menu, whose items other pages add to.
struct Step {
    std::string input;
    std::string output;
};
const std::string mainMenu = "<main menu>";

void expectSession(const std::vector<Step>& steps) {
    std::string input;
    for (const Step& step : steps)
        input += step.input;
    const auto session = runSession(BOXBENCH, input);
    EXPECT_EQ(session.exitCode, 0);
    const std::string& output = session.output;
    const std::string drawing = output.substr(0, output.find("Choice: ") + 8);
    ASSERT_EQ(drawing.rfind("\n\n\nTesting the Structures-subsystem\n  1  Array\n  2  Stack\n", 0), 0u) << output;
    std::string expected;
    for (const Step& step : steps)
        expected += step.output == mainMenu ? drawing : step.output;
    EXPECT_EQ(output, expected);
}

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

std::string print(const std::string& body, int entries) {
    return "Stack = [" + body + "], " + std::to_string(entries) + " elements, " +
           (entries > 0 ? "not " : "") + "empty\n\n";
}

// An item that may prompt, then reports, then prints the Stack.
Step item(const std::string& input, const std::string& prompt, const std::string& report,
          const std::string& body, int entries) {
    return {input, (prompt.empty() ? "" : "\n\n" + prompt) + "\n" + report + "\n\n" + print(body, entries) + menu};
}

// The copy and assignment items print the result, then the page's container.
Step twoPrints(const std::string& input, const std::string& label, const std::string& body, int entries) {
    return {input, "\n" + label + " returned " + print(body, entries) + print(body, entries) + menu};
}

Step badNumber(const std::string& input, const std::string& prompt) {
    return {input, "\n\n" + prompt + "not a number: input ignored\n" + menu};
}

const std::string push = "Enter 1 or more ints to push: ";

TEST(StackPage, PushCopyAssignPopAndLeave) {
    expectSession({
        {"", mainMenu},
        {"2\n", "\n\n\n" + print("", 0) + menu},
        item("4\n", "", "pop () returned NULL", "", 0),
        item("6\n", "", "Top () returned NULL", "", 0),
        twoPrints("2\n", "operator = (const Stack&)", "", 0),
        item("3\n1 2 3\n", push, "push () completed", "3,?,?", 3),
        item("6\n", "", "Top () returned 3", "3,?,?", 3),
        twoPrints("1\n", "Stack (const Stack&)", "3,?,?", 3),
        twoPrints("2\n", "operator = (const Stack&)", "3,?,?", 3),
        item("4\n", "", "pop () returned 3", "2,?", 2),
        item("3\n4\n", push, "push () completed", "4,?,?", 3),
        badNumber("3\nfour\n", push),
        // The value before the bad one stays pushed; the rest of the line is dropped.
        {"3\n5 x 6\n",
         "\n\n" + push + "not a number: input ignored\n\npush () completed\n\n" + print("5,?,?,?", 4) + menu},
        item("4\n", "", "pop () returned 5", "4,?,?", 3),
        item("4\n", "", "pop () returned 4", "2,?", 2),
        item("4\n", "", "pop () returned 2", "1", 1),
        item("4\n", "", "pop () returned 1", "", 0),
        item("4\n", "", "pop () returned NULL", "", 0),
        item("3\n7 8\n", push, "push () completed", "8,?", 2),
        item("5\n", "", "removeAll () completed", "", 0),
        item("3\n9\n", push, "push () completed", "9", 1),
        {"0\n", mainMenu},
        {"2\n", "\n\n\n" + print("", 0) + menu},
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST(StackPage, EndOfInputAtThePromptPushesNothing) {
    for (const char* input : {"2\n3\n", "2\n3\n  "}) {
        const auto session = runSession(BOXBENCH, input);
        EXPECT_EQ(session.exitCode, 0);
        EXPECT_NE(session.output.find(push + menu + "\n"), std::string::npos) << session.output;
        EXPECT_EQ(session.output.find("completed"), std::string::npos) << session.output;
    }
}

}  // namespace
