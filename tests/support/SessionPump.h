#ifndef TESTS_SUPPORT_SESSIONPUMP_H
#define TESTS_SUPPORT_SESSIONPUMP_H

// The loop both Linux runners share (the pipe one of SessionProcessPosix.cpp
// and the terminal one of TerminalSession.cpp): it writes a program's input
// and reads its output without blocking on either, until the program closes
// its output or the time limit has passed.

#include <string>
#include <sys/types.h>

namespace testing_support {
namespace detail {

struct PumpEnds {
    int output;  // read until the program's side is closed
    int input;   // -1 for none; may be output itself (a terminal's master)
    // A pipe tells the end of the input by being closed; a terminal by the
    // end-of-file key, which is part of the input already.
    bool closeInputWhenWritten;
};

// Writes input and collects the output, kept as OutputRecord keeps it.
// timeoutSeconds after the call the program is killed with a note at the end
// of the output, whatever it was doing. Closes ends.input if it is a pipe.
std::string pump(const PumpEnds& ends, const std::string& input, pid_t child, int timeoutSeconds);

// The program's exit code, or -1 when it did not exit normally.
int waitForExit(pid_t child);

}  // namespace detail
}  // namespace testing_support

#endif
