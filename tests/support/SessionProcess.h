#ifndef TESTS_SUPPORT_SESSIONPROCESS_H
#define TESTS_SUPPORT_SESSIONPROCESS_H

// The one platform-specific part of a scripted session: starting the
// console with its standard input and output redirected. Each platform has
// its own source file (SessionProcessPosix.cpp, SessionProcessWindows.cpp),
// chosen by tests/support/CMakeLists.txt.

#include "Session.h"

#include <cstddef>
#include <string>

namespace testing_support {
namespace detail {

// What a session keeps of a program's output: the first bytes up to a cap,
// then one note at the cut. A console caught in a printing loop would
// otherwise fill the memory before its time limit stops it.
class OutputRecord {
public:
    // Over three hundred times the longest soak transcript (some 45 KB).
    static constexpr std::size_t sessionLimit = std::size_t(16) << 20;

    explicit OutputRecord(std::size_t keptAtMost = sessionLimit) : limit(keptAtMost) {}

    void add(const char* bytes, std::size_t count);
    // The bytes kept, without any note.
    const std::string& kept() const { return bytes; }
    // text, then the note at the cut if there was one, then the note that
    // the program was killed at the time limit if it was.
    std::string withNotes(std::string text, bool killed) const;
    std::string text(bool killed) const { return withNotes(bytes, killed); }

    static std::string cutNote(std::size_t limit);
    static const char* const killedNote;

private:
    std::size_t limit;
    std::size_t added = 0;
    std::string bytes;
};

// Runs program with input as its whole standard input, through a pipe or,
// when inputFromFile, from a file holding it; standard error stays the
// test's own. The output is what the program wrote with its line ends as
// Linux writes them ("\n"), kept as OutputRecord keeps it. The program is
// killed timeoutSeconds after it started, whatever it does meanwhile (a note
// at the end of the output says so).
SessionResult runProcess(const std::string& program, const std::string& input,
                         bool inputFromFile, int timeoutSeconds);

}  // namespace detail
}  // namespace testing_support

#endif
