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
    ASSERT_EQ(drawing.rfind("\n\n\nTesting the Structures-subsystem\n  1  Array\n  2  Stack\n  3  Queue\n  4  Deque\n", 0), 0u) << output;
    std::string expected;
    for (const Step& step : steps)
        expected += step.output == mainMenu ? drawing : step.output;
    EXPECT_EQ(output, expected);
}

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

std::string print(const std::string& body, int entries) {
    return "Deque = [" + body + "], " + std::to_string(entries) + " elements, " +
           (entries > 0 ? "not " : "") + "empty\n\n";
}

// An item that may prompt, then reports, then prints the Deque.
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

const std::string prepend = "Enter 1 or more ints to prepend: ";
const std::string append = "Enter 1 or more ints to append: ";

TEST(DequePage, PrependAppendCopyAssignRemoveAndLeave) {
    expectSession({
        {"", mainMenu},
        {"4\n", "\n\n\n" + print("", 0) + menu},
        item("5\n", "", "removeFirst () returned NULL", "", 0),
        item("6\n", "", "removeLast () returned NULL", "", 0),
        item("8\n", "", "First () returned NULL", "", 0),
        item("9\n", "", "Last () returned NULL", "", 0),
        item("3\n1 2 3\n", prepend, "prepend () completed", "3,?,1", 3),
        item("4\n4\n", append, "append () completed", "3,?,?,4", 4),
        item("8\n", "", "First () returned 3", "3,?,?,4", 4),
        item("9\n", "", "Last () returned 4", "3,?,?,4", 4),
        twoPrints("1\n", "Deque (const Deque&)", "3,?,?,4", 4),
        twoPrints("2\n", "operator = (const Deque&)", "3,?,?,4", 4),
        item("5\n", "", "removeFirst () returned 3", "2,?,4", 3),
        item("6\n", "", "removeLast () returned 4", "2,1", 2),
        badNumber("4\n?\n", append),
        badNumber("3\n\n\nx\n", prepend),
        item("6\n", "", "removeLast () returned 1", "2", 1),
        item("5\n", "", "removeFirst () returned 2", "", 0),
        item("6\n", "", "removeLast () returned NULL", "", 0),
        item("4\n5 9\n", append, "append () completed", "5,9", 2),
        item("7\n", "", "removeAll () completed", "", 0),
        twoPrints("2\n", "operator = (const Deque&)", "", 0),
        item("3\n6\n", prepend, "prepend () completed", "6", 1),
        item("4\n7 8\n", append, "append () completed", "6,?,8", 3),
        {"0\n", mainMenu},
        {"4\n", "\n\n\n" + print("", 0) + menu},
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST(DequePage, EndOfInputAtAPromptStoresNothing) {
    struct Case {
        const char* input;
        std::string prompt;
    };
    for (const Case& c : {Case{"4\n3\n", prepend}, Case{"4\n4\n", append}, Case{"4\n4\n ", append}}) {
        const auto session = runSession(BOXBENCH, c.input);
        EXPECT_EQ(session.exitCode, 0);
        EXPECT_NE(session.output.find(c.prompt + menu + "\n"), std::string::npos) << session.output;
        EXPECT_EQ(session.output.find("completed"), std::string::npos) << session.output;
    }
}

}  // namespace
