#ifndef TESTS_SUPPORT_TERMINALSESSION_H
#define TESTS_SUPPORT_TERMINALSESSION_H

// Scripted console sessions at a terminal: the program's standard input and
// output are a pseudo-terminal, so isatty() holds for both and the program
// writes what a user at a terminal would get (screen clears included).

#include "Session.h"

#include <string>

namespace testing_support {

// Pseudo-terminals are a POSIX facility, and a Windows console is no byte
// stream to compare: the Windows build has no terminal runner, and tests at
// a terminal skip there (runTerminalSession is then declared, not defined,
// so it may be named only where this is true, as in an if constexpr).
#ifdef _WIN32
inline constexpr bool terminalSessionsAvailable = false;
#else
inline constexpr bool terminalSessionsAvailable = true;
#endif

// Runs program with input typed ahead at a pseudo-terminal in its usual line
// mode: the program reads one line per read, as from a keyboard, and a
// carriage return in input arrives as a line end. After input the terminal's
// end-of-file key is pressed (twice when input does not end with a line
// end), so the program meets the end of input as after Ctrl-D.
//
// The terminal does not echo: typed-ahead text would be echoed the moment it
// is typed, at no fixed point of the output. Nor does it turn the program's
// "\n" into "\r\n", so the output holds exactly the bytes the program wrote
// and compares with a piped transcript. Standard error stays the test's own.
// The program is killed timeoutSeconds after it started, and its output is
// kept up to a cap, as runSession does. input should stay below the
// terminal's line buffer (4 KiB).
SessionResult runTerminalSession(const std::string& program, const std::string& input,
                                 int timeoutSeconds = 60);

}  // namespace testing_support

#endif
