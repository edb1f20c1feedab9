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
    for (const char* program : {"/bin/true", "/bin/false"}) {
        const testing_support::SessionResult result = testing_support::runSession(program, input);
        EXPECT_EQ(result.exitCode, std::string(program) == "/bin/true" ? 0 : 1) << program;
        EXPECT_EQ(result.output, "") << program;
    }
}

}  // namespace
