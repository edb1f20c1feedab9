/*
 * Fills std::cin's buffer one whole line at a time from a C stream, so pendingInLine() can tell
 * without blocking whether the current line still has unread characters. consoleInput() installs
 * the single buffer on std::cin on first use.
 */
#include "ConsoleInput.h"

#include <iostream>

namespace probekit {

LineBuffer::LineBuffer(std::FILE* from) : source(from) {
    setg(nullptr, nullptr, nullptr);
}

LineBuffer::int_type LineBuffer::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    line.clear();
    if (!ended) {
        int c;
        while ((c = std::getc(source)) != EOF) {
            line.push_back(static_cast<char>(c));
            if (c == '\n')
                break;
        }
        // Once getc has reported EOF, no later call reads again, even after the stream's error
        // state is cleared.
        if (c == EOF)
            ended = true;
    }
    if (line.empty()) {
        setg(nullptr, nullptr, nullptr);
        return traits_type::eof();
    }
    char* begin = &line[0];
    setg(begin, begin, begin + line.size());
    return traits_type::to_int_type(*gptr());
}

LineBuffer& consoleInput() {
    static LineBuffer buffer(stdin);
    static const bool installed = [] {
        std::cin.rdbuf(&buffer);
        return true;
    }();
    (void)installed;
    return buffer;
}

}  // namespace probekit
