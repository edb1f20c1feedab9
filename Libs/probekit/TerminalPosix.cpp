/*
 * Uses isatty on standard output and the ANSI cursor-home and erase-screen sequences.
 */
#include "Terminal.h"

#include <iostream>
#include <unistd.h>

namespace probekit {

bool outputIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

void clearTerminal() { std::cout << "\033[H\033[2J" << std::flush; }

}  // namespace probekit
