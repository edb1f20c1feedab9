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
    ASSERT_EQ(drawing.rfind("\n\n\nTesting the Structures-subsystem\n  1  Array\n  2  Stack\n  3  Queue\n", 0), 0u) << output;
    std::string expected;
    for (const Step& step : steps)
        expected += step.output == mainMenu ? drawing : step.output;
    EXPECT_EQ(output, expected);
}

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

std::string print(const std::string& body, int entries) {
    return "Queue = [" + body + "], " + std::to_string(entries) + " elements, " +
           (entries > 0 ? "not " : "") + "empty\n\n";
}

// An item that may prompt, then reports, then prints the Queue.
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

const std::string append = "Enter 1 or more ints to append: ";

TEST(QueuePage, AppendCopyAssignRemoveAndLeave) {
    expectSession({
        {"", mainMenu},
        {"3\n", "\n\n\n" + print("", 0) + menu},
        item("4\n", "", "remove () returned NULL", "", 0),
        item("6\n", "", "First () returned NULL", "", 0),
        twoPrints("1\n", "Queue (const Queue&)", "", 0),
        item("3\n1 2 3\n", append, "append () completed", "1,?,?", 3),
        item("6\n", "", "First () returned 1", "1,?,?", 3),
        twoPrints("1\n", "Queue (const Queue&)", "1,?,?", 3),
        twoPrints("2\n", "operator = (const Queue&)", "1,?,?", 3),
        item("4\n", "", "remove () returned 1", "2,?", 2),
        badNumber("3\nnone\n", append),
        item("4\n", "", "remove () returned 2", "3", 1),
        item("4\n", "", "remove () returned 3", "", 0),
        item("4\n", "", "remove () returned NULL", "", 0),
        // An emptied queue takes new elements normally.
        item("3\n4\n", append, "append () completed", "4", 1),
        item("3\n5 6\n", append, "append () completed", "4,?,?", 3),
        item("4\n", "", "remove () returned 4", "5,?", 2),
        item("5\n", "", "removeAll () completed", "", 0),
        item("3\n7\n", append, "append () completed", "7", 1),
        {"0\n", mainMenu},
        {"3\n", "\n\n\n" + print("", 0) + menu},
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST(QueuePage, EndOfInputAtThePromptAppendsNothing) {
    for (const char* input : {"3\n3\n", "3\n3\n  "}) {
        const auto session = runSession(BOXBENCH, input);
        EXPECT_EQ(session.exitCode, 0);
        EXPECT_NE(session.output.find(append + menu + "\n"), std::string::npos) << session.output;
        EXPECT_EQ(session.output.find("completed"), std::string::npos) << session.output;
    }
}

}  // namespace
