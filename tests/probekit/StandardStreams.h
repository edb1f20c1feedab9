#ifndef TESTS_PROBEKIT_STANDARDSTREAMS_H
#define TESTS_PROBEKIT_STANDARDSTREAMS_H

// The console's streams inside a test process (every TEST runs in a process
// of its own, so nothing else reads or writes them).

#include "ConsoleInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace probekit_testing {

// Standard input becomes a file holding text, read through probekit's line
// buffer on std::cin as a console reads it.
inline void inputFrom(const std::string& text) {
    char name[] = "/tmp/probekit-input-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
    ASSERT_NE(std::freopen(name, "r", stdin), nullptr);
    unlink(name);
    probekit::consoleInput();
}

// What std::cout receives while it lives.
class OutputCapture {
public:
    OutputCapture() : console(std::cout.rdbuf(text.rdbuf())) {}
    ~OutputCapture() { std::cout.rdbuf(console); }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    // What was written since the last take.
    std::string take() {
        const std::string written = text.str();
        text.str("");
        return written;
    }

private:
    std::ostringstream text;
    std::streambuf* console;
};

}  // namespace probekit_testing

#endif
