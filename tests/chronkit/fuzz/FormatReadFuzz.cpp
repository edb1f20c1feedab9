// libFuzzer target: SimTime's reading with a format, on arbitrary bytes.
// The input's first line is the format, the rest the text to read. read()
// with that format, and >> after setInputFormat, must not fault; a read
// that fails leaves the value as it was, one that succeeds gives a value
// that prints and reads back as itself with the default format. print()
// and strftime() take the same format.

#include "SimTime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

const char* const defaultFormat = "%D:%0s:%0H:%0M:%0S:%0F";

void checkReadsBack(const SimTime& time) {
    std::stringstream text;
    time.print(text, defaultFormat);
    SimTime back(3, 4);
    back.read(text, defaultFormat);
    check(!text.fail() && back == time);
}

// Reads text into a value that starts as before; checks what read left.
template <typename Read>
void checkRead(const std::string& text, Read read) {
    const SimTime before(-123456, 789);
    SimTime time = before;
    std::istringstream in(text);
    read(in, time);
    if (in.fail())
        check(time == before);
    else
        checkReadsBack(time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    // A format is a C string: it ends at its first NUL, as a typed one would.
    const std::string format = input.substr(0, std::min(lineEnd, input.find('\0')));
    const std::string text = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);

    checkRead(text, [&](std::istream& in, SimTime& time) { time.read(in, format.c_str()); });

    const std::string accepted = SimTime::setInputFormat(format.c_str());
    check(accepted == format || accepted == defaultFormat);
    checkRead(text, [](std::istream& in, SimTime& time) { in >> time; });
    SimTime::setInputFormat(defaultFormat);

    std::ostringstream printed;
    SimTime(-98765, 4321).print(printed, format.c_str());
    char buffer[40];
    SimTime(86400 * 400, 1).strftime(buffer, sizeof buffer, format.c_str());
    check(std::strlen(buffer) < sizeof buffer);
    return 0;
}
