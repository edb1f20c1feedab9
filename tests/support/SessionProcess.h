#ifndef TESTS_SUPPORT_SESSIONPROCESS_H
#define TESTS_SUPPORT_SESSIONPROCESS_H

// The one platform-specific part of a scripted session: starting the
// console with its standard input and output redirected. Each platform has
// its own source file (SessionProcessPosix.cpp, SessionProcessWindows.cpp),
// chosen by tests/support/CMakeLists.txt.

#include "Session.h"

#include <string>

namespace testing_support {
namespace detail {

// Runs program with input as its whole standard input, through a pipe or,
// when inputFromFile, from a file holding it; standard error stays the
// test's own. The output is what the program wrote with its line ends as
// Linux writes them ("\n"). The program is killed after timeoutSeconds
// without output (a note at the end of the output says so).
SessionResult runProcess(const std::string& program, const std::string& input,
                         bool inputFromFile, int timeoutSeconds);

}  // namespace detail
}  // namespace testing_support

#endif
