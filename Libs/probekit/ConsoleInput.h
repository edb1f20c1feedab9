#ifndef PROBEKIT_CONSOLE_INPUT_H
#define PROBEKIT_CONSOLE_INPUT_H

#include <cstdio>
#include <streambuf>
#include <string>

namespace probekit {

// A stream buffer that fills itself one whole line at a time from a C stream.
// Installed on std::cin, it makes "is anything of the current line left?"
// answerable without blocking: exactly the characters still in the buffer.
// End of input is sticky, so a reader that clears the stream's error state
// never waits on a terminal again after the user has ended the input.
class LineBuffer : public std::streambuf {
public:
    explicit LineBuffer(std::FILE* from);

    // Characters of the current line (its line end included) not read yet.
    std::streamsize pendingInLine() const { return egptr() - gptr(); }

protected:
    int_type underflow() override;

private:
    std::FILE* source;
    std::string line;
    bool ended = false;
};

// The buffer installed on std::cin, installing it on first use.
LineBuffer& consoleInput();

}  // namespace probekit

#endif
