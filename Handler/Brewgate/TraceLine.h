#ifndef BREWGATE_TRACE_LINE_H
#define BREWGATE_TRACE_LINE_H

// The one writer of the Java side's diagnostic lines:
//   <source path>::<Class::function>::<line><message pieces>\n  (then a flush)
// The build maps the repository root out of __FILE__, so the path is relative
// to it. German texts keep single-byte Western code page umlauts: write "ü"
// as a separate literal piece, e.g. "f" "\xFC" "r", so the hex escape cannot
// swallow a following letter that happens to be a hex digit.

#include <charconv>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace brewgate {

// Pieces are gathered into one buffer and written with a single write and
// flush: the bridge writes several lines on every call, and one stream
// insertion per piece (with integers through the locale) costs more than
// the JNI work around it.
inline void appendPiece(std::string& line, const char* text) {
    if (text != nullptr)
        line += text;
}
inline void appendPiece(std::string& line, std::string_view text) { line += text; }
inline void appendPiece(std::string& line, const std::string& text) { line += text; }
inline void appendPiece(std::string& line, char c) { line += c; }

template <typename Piece>
void appendPiece(std::string& line, const Piece& piece) {
    if constexpr (std::is_integral_v<Piece>) {
        char digits[24];
        line.append(digits, std::to_chars(digits, digits + sizeof digits, piece).ptr);
    } else {
        std::ostringstream text;
        text << piece;
        line += text.str();
    }
}

// Writes a gathered line with one write, so that lines of other threads
// cannot tear it.
inline void writeWhole(std::string& text) {
    text += '\n';
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
}

template <typename... Pieces>
void traceLine(const char* file, const char* function, int line, const Pieces&... pieces) {
    thread_local std::string text;
    text.clear();
    appendPiece(text, file);
    text += "::";
    appendPiece(text, function);
    text += "::";
    appendPiece(text, line);
    (appendPiece(text, pieces), ...);
    writeWhole(text);
}

// A line without the trace prefix (the "VENK::" lookup lines), written whole
// in the same way.
template <typename... Pieces>
void plainLine(const Pieces&... pieces) {
    thread_local std::string text;
    text.clear();
    (appendPiece(text, pieces), ...);
    writeWhole(text);
}

}  // namespace brewgate

// TRACE_LINE("JVMHandler::startJVM", "Java ClassPath =", path);
#define TRACE_LINE(function, ...) ::brewgate::traceLine(__FILE__, function, __LINE__, __VA_ARGS__)
// The same with the line number of a caller, for diagnostics that several
// operations share and that name the operation's own line.
#define TRACE_AT(function, line, ...) ::brewgate::traceLine(__FILE__, function, line, __VA_ARGS__)

#endif
