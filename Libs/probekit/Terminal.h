#ifndef PROBEKIT_TERMINAL_H
#define PROBEKIT_TERMINAL_H

// The one platform-specific part of probekit: what a terminal is and how it
// is cleared. Each platform has its own source file (TerminalPosix.cpp,
// TerminalWindows.cpp), chosen by Libs/probekit/CMakeLists.txt.

namespace probekit {

// True when standard output goes to a terminal (on Windows, a console)
// rather than a pipe, a file or a device.
bool outputIsTerminal();

// Clears the terminal and puts the cursor at its top left. Call only when
// outputIsTerminal().
void clearTerminal();

}  // namespace probekit

#endif
