#ifndef TESTS_SUPPORT_SESSION_H
#define TESTS_SUPPORT_SESSION_H

// Scripted console sessions: run a program with a given standard input
// (through a pipe) and capture its standard output and exit code.

#include <string>
#include <vector>

namespace testing_support {

struct SessionResult {
    std::string output;
    int exitCode = -1;  // -1 when the program did not exit normally
};

// Runs program with input as its whole standard input, standard error going
// to the test's own. Kills the program timeoutSeconds after it started,
// whether it printed meanwhile or not. The output is kept up to a cap (16
// MiB), where a note says that it was cut.
SessionResult runSession(const std::string& program, const std::string& input,
                         int timeoutSeconds = 60);

// The same with standard input read from a file instead of a pipe.
SessionResult runSessionFromFile(const std::string& program, const std::string& input,
                                 int timeoutSeconds = 60);

// The output split at '\n' (the final empty piece after a last '\n' dropped).
std::vector<std::string> linesOf(const std::string& text);

// True when the lines of needle occur in text as consecutive whole lines.
bool containsLines(const std::string& text, const std::string& needle);

}  // namespace testing_support

#endif
