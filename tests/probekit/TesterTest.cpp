/*
 * Runs the menu_driver program through scripted sessions, fed by pipe or by file, and compares its
 * whole output and exit code with text built from the two menu drawings. The outer menu's items
 * read values, open the inner menu or pause, so each test types choices and checks what the menus
 * draw, reject and leave.
 */
#include "Session.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::containsLines;
using testing_support::runSession;
using testing_support::runSessionFromFile;

namespace {

const std::string outerMenu =
    "Outer\n"
    "  1  Read values\n"
    "  2  Nested\n"
    "  3  Pause\n"
    "  0  Quit\n"
    "Choice: ";

const std::string innerMenu =
    "Inner\n"
    "  1  Hello\n"
    "  0  Back\n"
    "Choice: ";

TEST(Tester, DrawsRunsAndLeaves) {
    auto session = runSession(MENU_DRIVER, "2\n1\n0\n0\n");
    EXPECT_EQ(session.exitCode, 0);
    EXPECT_EQ(session.output,
              outerMenu + innerMenu + "hello\n" + innerMenu + "inner left\n" + outerMenu + "bye\n");
}

TEST(Tester, RejectsLinesThatAreNoChoice) {
    // The empty line, letters, a number past 3, a negative, trailing text and an overflowing
    // number are each rejected with the range note, the menu is drawn again, and the next 0 quits.
    for (const char* bad : {"", "abc", "4", "-1", "1x", "99999999999999999999"}) {
        auto session = runSession(MENU_DRIVER, std::string(bad) + "\n0\n");
        EXPECT_EQ(session.exitCode, 0) << bad;
        EXPECT_EQ(session.output,
                  outerMenu + "Please choose a number from 0 to 3.\n" + outerMenu + "bye\n")
            << "input: '" << bad << "'";
    }
}

TEST(Tester, EndOfInputLeavesEveryMenu) {
    // Input ends at the outer menu, inside the inner menu, after an item, or in the middle of a
    // line with no newline; every session must still reach bye and exit with 0.
    for (const char* input : {"", "2\n", "2\n1\n", "1\n", "3\n", "2\n1"}) {
        auto session = runSession(MENU_DRIVER, input, 10);
        EXPECT_EQ(session.exitCode, 0) << "input: '" << input << "'";
        EXPECT_TRUE(containsLines(session.output, "bye")) << session.output;
    }
}

// The pending-input rule: values typed on one line are read up to that
// line's end and no further; the next line stays for the menu.
TEST(Tester, InputPendingStopsAtTheLineEnd) {
    struct Case {
        const char* values;
        const char* report;
    } cases[] = {
        {"4 5 6", "read 4 5 6"},
        {"7", "read 7"},
    };
    for (const Case& c : cases) {
        // For "4 5 6": 1 chooses Read values, 4 is read, 5 and 6 follow while input is pending,
        // and the 0 on the next line reaches the menu as its choice.
        std::string input = std::string("1\n") + c.values + "\n0\n";
        auto session = runSession(MENU_DRIVER, input);
        EXPECT_EQ(session.exitCode, 0);
        EXPECT_EQ(session.output, outerMenu + "values: " + c.report + "\n" + outerMenu + "bye\n")
            << c.values;
    }
}

TEST(Tester, FileAndPipeBehaveAlike) {
    const std::string input = "1\n4 5\n1\n6\n2\n1\n0\n3\nx\n0\n";
    auto piped = runSession(MENU_DRIVER, input);
    auto filed = runSessionFromFile(MENU_DRIVER, input);
    EXPECT_EQ(piped.exitCode, 0);
    // Only the piped run's exit code is checked; the file run must produce the same output.
    EXPECT_EQ(piped.output, filed.output);
}

TEST(Tester, WaitForUserTakesExactlyOneLine) {
    auto session = runSession(MENU_DRIVER, "3\nanything\n0\n");
    EXPECT_EQ(session.exitCode, 0);
    // The pause consumes the line "anything" whole, so the 0 after it reaches the menu.
    EXPECT_EQ(session.output,
              outerMenu + "-- press Enter to continue --\nresumed\n" + outerMenu + "bye\n");
}

}  // namespace
