#include "Terminal.h"

#include <windows.h>

#include <cstdio>
#include <iostream>

namespace probekit {

// A console, not merely a character device: the C runtime's isatty() also
// holds for NUL and serial ports. A terminal of MSYS or Cygwin is a pipe to
// a Windows program, so the menus draw there as into a file, without clears.
bool outputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Through the console functions, which every Windows version has; escape
// sequences are understood only once virtual terminal processing is on.
void clearTerminal() {
    std::cout << std::flush;
    std::fflush(stdout);
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (!GetConsoleScreenBufferInfo(console, &screen))
        return;
    const DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterA(console, ' ', cells, home, &written);
    FillConsoleOutputAttribute(console, screen.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(console, home);
}

}  // namespace probekit
