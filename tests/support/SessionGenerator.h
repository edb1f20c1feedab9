#ifndef TESTS_SUPPORT_SESSION_GENERATOR_H
#define TESTS_SUPPORT_SESSION_GENERATOR_H

// Random console sessions for soak tests: a seeded, reproducible walk
// through a console's menus as a person would make it (choices valid and
// invalid, entering and leaving menus), answering the prompts with a mix of
// good values and hostile ones: numbers beyond int and double, "nan",
// "1e400", empty and blank lines, very long lines, control and 0x80-0xFF
// bytes, "\r\n" and lone '\r' line ends, and end of input at any point.
//
// The walk follows a table of the console's menus and prompts written in
// the test; it never parses the console's output. After a refused answer
// the walk may be out of step with the console for a line or two, which is
// one more kind of input nobody chose.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// What a prompt reads, and so what a good answer looks like.
enum class AnswerKind {
    integer,      // an int
    count,        // an unsigned count of listing lines that pauses every 20 (small when good)
    real,         // a double
    index,        // a slot index (good ones lie a little around the slots)
    integers,     // one or more ints on one line
    pairs,        // one or more pairs of ints on one line
    format,       // a whole line of format text
    simTime,      // a time in the default SimTime format
};

struct Prompt {
    AnswerKind kind;
    int values = 1;  // how many values of kind the prompt reads on its line
};

struct MenuItem {
    const char* label;
    int subMenu = -1;             // the menu it opens (index into ConsoleMenus::menus), or -1
    std::vector<Prompt> prompts;  // answered one line each, in order
    int pauses = 0;               // lines the pauses after its report take
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

struct ConsoleMenus {
    std::vector<Menu> menus;  // menus[0] is the main menu
    int pausesAtStart = 0;    // lines the console takes before its main menu
};

// A small generator of its own (splitmix64), so that a seed gives the same
// session with every standard library.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}
    std::uint64_t next();
    // A number from 0 to bound - 1 (bound > 0).
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    // True with the given chance in percent.
    bool percent(unsigned chance) { return below(100) < chance; }

private:
    std::uint64_t state;
};

// One whole session's standard input for seed.
std::string generateSession(const ConsoleMenus& console, std::uint64_t seed);

// input written so that every byte is visible: printable ASCII as it is,
// "\n", "\r", "\t", "\\" escaped, every other byte as "\xNN"; cut after
// limit characters with a note of the full length.
std::string visibleInput(const std::string& input, std::size_t limit = 4000);

// Checks a session's output for the console's invariants: "" when they
// hold, else what broke.
using OutputCheck = std::function<std::string(const std::string& output)>;

// The check of one listing whose first line is lines[at]: "" or what broke.
using ListingCheck = std::function<std::string(const std::vector<std::string>& lines, std::size_t at)>;

// Applies check to every listing in output (a listing starts at each line
// that begins with marker). "" when there is at least one and all pass,
// else the first fault.
std::string checkEachListing(const std::string& output, const std::string& marker, const ListingCheck& check);

// Runs program (through a pipe, runSession) on the session of each seed from
// first to first + count - 1. Each must end with exit code 0 within
// timeoutSeconds (a sanitizer report makes the code non-zero) and pass
// check. Returns "" when every one did, else the first failure: its seed,
// what went wrong and its input, which is also written to
// "soak-<seed>.input" in the working directory for a replay.
// The environment variable SOAK_SEED_BASE, when set, is added to first,
// for runs beyond the fixed seeds.
std::string soak(const std::string& program, const ConsoleMenus& console, std::uint64_t first,
                 int count, const OutputCheck& check, int timeoutSeconds = 30);

}  // namespace testing_support

#endif
