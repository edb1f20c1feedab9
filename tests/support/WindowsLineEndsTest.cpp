// The Windows session runner's one check of line ends: the output reaches
// the comparisons with "\n" only when every line end came as "\r\n".
#include "Session.h"

#include <gtest/gtest.h>

namespace {

const std::string untranslated = "\n[a line end without \\r: output shown untranslated]\n";

TEST(WindowsLineEnds, OnlyAnOutputOfCrLfLineEndsIsTranslated) {
    struct Case {
        std::string written;
        std::string seen;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"Choice: ", "Choice: "},
        {"a\r\r\n", "a\r\n"},  // a \r the program wrote itself stays
        {"a\rb\r\n", "a\rb\n"},
        {"a\r\nb\n", "a\r\nb\n" + untranslated},
        {"\n", "\n" + untranslated},
    };
    for (const Case& c : cases) {
        const testing_support::SessionResult session = testing_support::runSession(ECHO_BYTES, c.written);
        EXPECT_EQ(session.exitCode, 0);
        EXPECT_EQ(session.output, c.seen) << c.written;
    }
}

}  // namespace
