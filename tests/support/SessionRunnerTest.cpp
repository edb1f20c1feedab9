#include "Session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// More input than a pipe holds, for a program that reads none of it: the
// rest cannot be written, and the session ends all the same with the
// program's exit code (the soak test found the test itself killed by
// SIGPIPE when a console quit in mid-session).
TEST(SessionRunner, AProgramThatLeavesItsInputUnreadEndsTheSession) {
    const std::string input(1 << 20, 'x');
    const struct {
        const char* program;
        int exitCode;
    } cases[] = {{EXITS_WITH_0, 0}, {EXITS_WITH_1, 1}};
    for (const auto& c : cases) {
        const testing_support::SessionResult result = testing_support::runSession(c.program, input);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.program;
        EXPECT_EQ(result.output, "") << c.program;
    }
}

}  // namespace
