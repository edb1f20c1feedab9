#ifndef BREWGATE_TRACE_LINE_H
#define BREWGATE_TRACE_LINE_H

// The one writer of the Java side's diagnostic lines:
//   <source path>::<Class::function>::<line><message pieces>\n  (then a flush)
// The build maps the repository root out of __FILE__, so the path is relative
// to it. German texts keep single-byte Western code page umlauts: write "ü"
// as a separate literal piece, e.g. "f" "\xFC" "r", so the hex escape cannot
// swallow a following letter that happens to be a hex digit.

#include <iostream>

namespace brewgate {

template <typename... Pieces>
void traceLine(const char* file, const char* function, int line, const Pieces&... pieces) {
    std::cout << file << "::" << function << "::" << line;
    (std::cout << ... << pieces);
    std::cout << '\n' << std::flush;
}

}  // namespace brewgate

// TRACE_LINE("JVMHandler::startJVM", "Java ClassPath =", path);
#define TRACE_LINE(function, ...) ::brewgate::traceLine(__FILE__, function, __LINE__, __VA_ARGS__)

#endif
