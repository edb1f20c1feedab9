// Copies standard input to standard output byte for byte, both in binary
// mode, so that a test decides exactly which line ends reach the session
// runner (a console writes in text mode and gets "\r\n" for every "\n").
#include <cstdio>
#include <fcntl.h>
#include <io.h>

int main() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    int c;
    while ((c = std::getchar()) != EOF)
        std::putchar(c);
    return 0;
}
