/*
 * Runs the boxbench program and checks its main menu: the exact first screen, leaving with 0, and
 * exit code 0 when the input is empty.
 */
#include "Session.h"

#include <gtest/gtest.h>

using testing_support::runSession;

namespace {

TEST(BoxbenchMainMenu, ShowsTitleAndLeaves) {
    auto session = runSession(BOXBENCH, "0\n");
    EXPECT_EQ(session.exitCode, 0);
    // rfind with position 0 matches only at the start, so the output must begin with three line
    // breaks and the title.
    EXPECT_EQ(session.output.rfind("\n\n\nTesting the Structures-subsystem\n", 0), 0u) << session.output;
    EXPECT_NE(session.output.find("  0  Quit\nChoice: "), std::string::npos);
}

TEST(BoxbenchMainMenu, OffersThePagesInOrder) {
    auto session = runSession(BOXBENCH, "0\n");
    EXPECT_EQ(session.exitCode, 0);
    EXPECT_EQ(session.output,
              "\n\n\nTesting the Structures-subsystem\n"
              "  1  Array\n"
              "  2  Stack\n"
              "  3  Queue\n"
              "  4  Deque\n"
              "  5  List\n"
              "  6  DynArray\n"
              "  7  Map\n"
              "  0  Quit\n"
              "Choice: ");
}

TEST(BoxbenchMainMenu, EndOfInputEndsNormally) {
    auto session = runSession(BOXBENCH, "", 10);
    EXPECT_EQ(session.exitCode, 0);
}

}  // namespace
