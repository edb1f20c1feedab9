/*
 * Builds a reproducible random standard input for a console from a table of its menus, and runs
 * many such inputs as a soak test. A Walk keeps a stack of open menu indices, starting at the main
 * menu, and each step writes one line: a bad choice, a 0 that leaves the menu, or an item that
 * opens a submenu or gets its prompts answered and its pause lines written. While writing, it
 * records byte offsets where the finished text may be cut short. soak runs each seed's text
 * through runSession, turns timeouts, non-zero exits and check faults into a message, and saves
 * the first failing input to a file.
 */
#include "SessionGenerator.h"

#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace testing_support {

// Each call advances state by a fixed step and scrambles the result, so the sequence depends only
// on the seed.
std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Values no prompt should take at face value: beyond int, unsigned and
// double, signs where none belong, words a number reader might half-accept,
// format text full of '%', control bytes and bytes above 0x7F.
const char* const hostileTokens[] = {
    "2147483648", "-2147483649", "4294967295", "4294967296", "-4294967296",
    "99999999999999999999999", "-99999999999999999999", "-1", "-0", "+7", "nan", "NaN",
    "-nan", "inf", "-inf", "infinity", "1e400", "-1e400", "1e-400", "1e308", "-1.8e308",
    "4.9e-324", "0x1f", "1e", "1e+", ".", "-", "+", "--1", "1..2", "5x", "x5", "1,5",
    "%", "%%%", "%0", "%0%", "%D%D%D%D", "%q%", "\t", " ", "\x01\x02", "\x7f", "\xff\xfe",
    "\xc3\xa9", "\x80", "\x1b[2J", "\r", "\v\f",
};

const char* const formatPieces[] = {
    "%D", "%s", "%H", "%h", "%M", "%S", "%F", "%0D", "%0s", "%0H", "%0h", "%0M", "%0S", "%0F",
    "%%", ":", " ", "  ", "-", "/", ".", "x", "%", "%0", "%00M", "%q", "%Y", "%m", "%d", "%A",
    "%j", "%U", "%Z", "%z", "%c", "%t", "%e", "%G", "%V", "%%%",
};

// The table length comes from the array type, so a table can grow without a count to keep in step.
template <typename T, std::size_t n>
const T& pick(SeededRandom& random, const T (&table)[n]) {
    return table[random.below(n)];
}

// Repeats piece until at least length bytes, then trims, so the last copy may be partial: "1 "
// with length 5 gives "1 1 1".
std::string repeated(const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

// One generator serves the whole session, so every random choice is drawn in a fixed order and a
// seed reproduces the text byte for byte.
class Walk {
public:
    Walk(const ConsoleMenus& menus, std::uint64_t seed) : console(menus), random(seed) {}

    std::string run() {
        for (int i = 0; i < console.pausesAtStart; ++i)
            pauseLine();
        // Stack of open menus, innermost last; once it is empty the walk makes no more choices.
        std::vector<int> open{0};
        // From 4 to 63 steps; the loop also stops once every menu has been left.
        const std::uint64_t steps = 4 + random.below(60);
        for (std::uint64_t step = 0; step < steps && !open.empty(); ++step)
            walkOneStep(open);
        // In 40% of sessions each open menu is closed with a "0" line, innermost first; otherwise
        // the input ends with menus still open.
        if (random.percent(40)) {
            while (!open.empty()) {
                line("0");
                open.pop_back();
            }
        }
        if (open.empty() && random.percent(20))
            line(hostileLine());  // read by nobody
        // Cuts at one recorded offset: before a line, between values or after a separator. cuts
        // starts with 0, so the input may end up empty.
        if (random.percent(30))
            text.resize(cuts[random.below(cuts.size())]);
        return text;
    }

private:
    void walkOneStep(std::vector<int>& open) {
        const Menu& menu = console.menus[static_cast<std::size_t>(open.back())];
        const int itemCount = static_cast<int>(menu.items.size());
        const std::uint64_t roll = random.below(100);
        // Rolls 0 to 7 write a bad choice, then comes the leaving band (12 in a submenu, only 2 at
        // the main menu, so walks seldom end early), and the rest choose an item.
        const std::uint64_t leaving = open.size() > 1 ? 12 : 2;
        if (roll < 8) {
            line(invalidChoice(itemCount));
        } else if (roll < 8 + leaving) {
            line(choiceText(0));
            open.pop_back();
        } else {
            // below needs a bound above 0, so each menu in the table must have at least one item.
            const int chosen = static_cast<int>(random.below(static_cast<std::uint64_t>(itemCount)));
            line(choiceText(chosen + 1));
            const MenuItem& item = menu.items[static_cast<std::size_t>(chosen)];
            // An item with a submenu asks nothing itself; the next step works in the submenu.
            if (item.subMenu >= 0)
                open.push_back(item.subMenu);
            else
                answerItem(item);
        }
    }

    // Every prompt on a line of its own; after a refused answer the console
    // gives up the item, so the later prompts stay unanswered, and it writes
    // no report, so no pause follows (sometimes the walk gives the pause
    // lines all the same: a spare line at a menu or a prompt is input too).
    void answerItem(const MenuItem& item) {
        bool refused = false;
        for (const Prompt& prompt : item.prompts) {
            if (!answer(prompt)) {
                refused = true;
                break;
            }
        }
        // A count answer's listing pauses are added to the item's own; after a refused answer the
        // pauses are skipped in 70% of cases.
        if (!refused || random.percent(30)) {
            for (int i = 0; i < item.pauses + listingPauses; ++i)
                pauseLine();
        }
        // Reset even when the pauses were skipped, so a count from one item never adds pauses to
        // the next.
        listingPauses = 0;
    }

    // Mostly an empty line; in 10% of cases a hostile token instead.
    void pauseLine() { line(random.percent(90) ? "" : hostileToken()); }

    // Writes one answer line; false when some part of it was hostile.
    bool answer(const Prompt& prompt) {
        cuts.push_back(text.size());
        // 4% of answers are a whole hostile line, counted as refused, so answerItem skips the
        // item's later prompts.
        if (random.percent(4)) {
            text += hostileLine();
            text += lineEnd();
            return false;
        }
        // Format text always counts as accepted, whatever pieces it holds, so the item's later
        // prompts are still answered.
        if (prompt.kind == AnswerKind::format) {
            text += formatLine();
            text += lineEnd();
            return true;
        }
        bool good = true;
        const int values = valueCount(prompt);
        for (int i = 0; i < values; ++i) {
            if (i > 0) {
                text += separator();
                // Offsets after each separator and each value let a cut end the input mid-line.
                cuts.push_back(text.size());
            }
            // A hostile value marks the answer refused, but the rest of the line is still written.
            if (random.percent(10)) {
                text += hostileToken();
                good = false;
            } else {
                text += goodValue(prompt.kind);
            }
            cuts.push_back(text.size());
        }
        text += lineEnd();
        return good;
    }

    int valueCount(const Prompt& prompt) {
        if (prompt.kind == AnswerKind::integers || prompt.kind == AnswerKind::pairs) {
            // Lists get 1 to 4 values, in 5% of cases 20 to 499; pairs double the count and in 5%
            // drop one, so count 3 gives 6 or 5 values.
            int count = 1 + static_cast<int>(random.below(4));
            if (random.percent(5))
                count = 20 + static_cast<int>(random.below(480));
            if (prompt.kind == AnswerKind::pairs)
                count = 2 * count - (random.percent(5) ? 1 : 0);
            return count;
        }
        return prompt.values;
    }

    std::string goodValue(AnswerKind kind) {
        switch (kind) {
        case AnswerKind::integer:
        case AnswerKind::integers:
        case AnswerKind::pairs:
            // 8% are the int extremes; the rest run from -20 to 119.
            if (random.percent(8))
                return random.percent(50) ? "2147483647" : "-2147483648";
            return std::to_string(static_cast<int>(random.below(140)) - 20);
        case AnswerKind::count: {
            // A listing of n lines pauses before lines 1, 21, 41, ...
            const std::uint64_t lines = random.below(46);
            // Rounds up: 0 lines give 0 pauses, 20 give 1, 21 give 2 and 45 give 3.
            listingPauses = static_cast<int>((lines + 19) / 20);
            return std::to_string(lines);
        }
        case AnswerKind::index:
            // From -3 to 6.
            return std::to_string(static_cast<int>(random.below(10)) - 3);
        case AnswerKind::real:
            return realValue();
        case AnswerKind::simTime:
            return simTimeValue();
        case AnswerKind::format:
            return formatLine();
        }
        return "0";
    }

    std::string realValue() {
        static const char* const chosen[] = {"0", "90", "-45.5", "360", "1e3", "2.5e-3", "0.1", "-0.0", "1e-9"};
        if (random.percent(30))
            return pick(random, chosen);
        // Whole part -100 to 99; the fraction 0 to 99 is not zero-padded, so -3 and 7 give "-3.7".
        const int whole = static_cast<int>(random.below(200)) - 100;
        return std::to_string(whole) + "." + std::to_string(random.below(100));
    }

    // A time as the default input format reads it: days, shift, hour,
    // minutes, seconds, fractions; now and then a field beyond its range.
    std::string simTimeValue() {
        // With carry, fields after the first may exceed their usual bounds: shift up to 8, hour
        // 98, minutes and seconds 998, fractions 99998; days always run from -100 to 199899.
        const bool carry = random.percent(15);
        // A braced list evaluates its elements left to right, so the draws happen in the same
        // order and a seed keeps its session.
        const long long fields[] = {
            static_cast<long long>(random.below(200000)) - 100,
            static_cast<long long>(random.below(carry ? 9 : 3)),
            static_cast<long long>(random.below(carry ? 99 : 8)),
            static_cast<long long>(random.below(carry ? 999 : 60)),
            static_cast<long long>(random.below(carry ? 999 : 60)),
            static_cast<long long>(random.below(carry ? 99999 : 1000)),
        };
        std::string value = std::to_string(fields[0]);
        for (int i = 1; i < 6; ++i)
            value += ":" + std::to_string(fields[i]);
        return value;
    }

    std::string formatLine() {
        // 5% are one piece repeated to 200 to 399 bytes; otherwise 0 to 11 pieces, so an empty
        // line can occur.
        if (random.percent(5))
            return repeated(pick(random, formatPieces), 200 + random.below(200));
        std::string format;
        const std::uint64_t pieces = random.below(12);
        for (std::uint64_t i = 0; i < pieces; ++i)
            format += pick(random, formatPieces);
        return format;
    }

    std::string hostileToken() {
        const std::uint64_t roll = random.below(100);
        // 3% a run of 1000 to 99999 nines, 7% 1 to 16 random bytes, 3% an embedded NUL, and the
        // rest from the table.
        if (roll < 3)
            return repeated("9", 1000 + random.below(99000));
        if (roll < 10)
            return randomBytes(1 + random.below(16));
        if (roll < 13)
            return random.percent(50) ? std::string("\0", 1) : std::string("5\0" "7", 3);
        return pick(random, hostileTokens);
    }

    // A whole line that no prompt expects.
    std::string hostileLine() {
        // 20% empty, 15% blank, 5% 100000 bytes of 'x' or '%', 5% 40 to 998 bytes of repeated
        // numbers, 10% random bytes, and the rest a hostile token.
        const std::uint64_t roll = random.below(100);
        if (roll < 20)
            return "";
        if (roll < 35)
            return random.percent(50) ? "   " : " \t \t";
        if (roll < 40)
            return repeated(random.percent(50) ? "x" : "%", 100000);
        if (roll < 45)
            return repeated(random.percent(50) ? "1 " : "-7 ", 2 * (20 + random.below(480)));
        if (roll < 55)
            return randomBytes(1 + random.below(200));
        return hostileToken();
    }

    // Bytes 0x01 to 0xFF except the line end.
    std::string randomBytes(std::uint64_t length) {
        std::string bytes;
        while (bytes.size() < length) {
            // Draws 1 to 255, so a NUL never appears; '\n' is drawn again so the result stays one
            // line.
            const char byte = static_cast<char>(1 + random.below(255));
            if (byte != '\n')
                bytes += byte;
        }
        return bytes;
    }

    std::string separator() {
        // Single spaces fill five of the eight entries, so one space is the usual separator.
        static const char* const separators[] = {" ", " ", " ", " ", " ", "  ", "\t", " \t "};
        return pick(random, separators);
    }

    std::string lineEnd() {
        // 90% "\n", 8% "\r\n", 2% a lone '\r', which joins the next line to this one for a reader
        // that splits at '\n', or a space before '\n'.
        const std::uint64_t roll = random.below(100);
        if (roll < 90)
            return "\n";
        if (roll < 98)
            return "\r\n";
        return random.percent(50) ? "\r" : " \n";
    }

    // A valid choice in one of the spellings a reader of whole lines takes.
    std::string choiceText(int number) {
        const std::string digits = std::to_string(number);
        const std::uint64_t roll = random.below(100);
        // 85% plain digits; 5% each get a leading space, a trailing space or a leading zero (3
        // gives "03").
        if (roll < 85)
            return digits;
        if (roll < 90)
            return " " + digits;
        if (roll < 95)
            return digits + " ";
        return "0" + digits;
    }

    std::string invalidChoice(int itemCount) {
        const std::uint64_t roll = random.below(100);
        // 20% a number 1 to 5 above the last item; -1, two numbers, a trailing letter and a number
        // beyond 64 bits take 10% each; the remaining 40% a hostile line.
        if (roll < 20)
            return std::to_string(itemCount + 1 + static_cast<int>(random.below(5)));
        if (roll < 30)
            return "-1";
        if (roll < 40)
            return "1 2";
        if (roll < 50)
            return "1x";
        if (roll < 60)
            return "99999999999999999999";
        return hostileLine();
    }

    // A line: its content and line end, with a place to cut before it.
    void line(const std::string& content) {
        // Offset before the content, so a cut can drop this line and everything after it.
        cuts.push_back(text.size());
        text += content;
        text += lineEnd();
    }

    const ConsoleMenus& console;
    SeededRandom random;
    std::string text;
    // Every offset is at most the final text size, so the resize in run only shortens the text.
    std::vector<std::size_t> cuts{0};
    int listingPauses = 0;  // the pauses a count answered in this item asks for
};

}  // namespace

std::string generateSession(const ConsoleMenus& console, std::uint64_t seed) {
    return Walk(console, seed).run();
}

std::string visibleInput(const std::string& input, std::size_t limit) {
    std::string shown;
    // limit counts input bytes, not shown characters; '\n' is shown as backslash-n and then a real
    // line break, so the dump keeps the input's lines.
    for (std::size_t i = 0; i < input.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c == '\n')
            shown += "\\n\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\\')
            shown += "\\\\";
        else if (c >= 0x20 && c < 0x7F)
            shown += static_cast<char>(c);
        else {
            char escaped[8];
            // Other bytes below 0x20 and all from 0x7F on become \xNN; 8 chars hold its four
            // characters and the terminator.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    // A 5000-byte input with limit 4000 shows 4000 bytes, then "... (5000 bytes in all)".
    if (input.size() > limit)
        shown += "... (" + std::to_string(input.size()) + " bytes in all)";
    return shown;
}

std::string soak(const std::string& program, const ConsoleMenus& console, std::uint64_t first,
                 int count, const OutputCheck& check, int timeoutSeconds) {
    // Read as decimal; text without a number adds 0.
    if (const char* base = std::getenv("SOAK_SEED_BASE"))
        first += std::strtoull(base, nullptr, 10);
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(count); ++seed) {
        const std::string input = generateSession(console, seed);
        const SessionResult result = runSession(program, input, timeoutSeconds);
        std::string fault;
        // The timeout is recognised by the killed note and tested before the exit code, because a
        // killed program also reports -1.
        if (result.output.find("[session killed after timeout]") != std::string::npos)
            fault = "no end within " + std::to_string(timeoutSeconds) + " s";
        else if (result.exitCode != 0)
            fault = "exit code " + std::to_string(result.exitCode);
        else
            fault = check(result.output);
        if (fault.empty())
            continue;
        const std::string file = "soak-" + std::to_string(seed) + ".input";
        // Binary mode writes the bytes unchanged, so a replay from the file gets the same input.
        std::ofstream(file, std::ios::binary) << input;
        return "seed " + std::to_string(seed) + ": " + fault + " (input in " + file +
               "):\n" + visibleInput(input);
    }
    return "";
}

std::string checkEachListing(const std::string& output, const std::string& marker, const ListingCheck& check) {
    const std::vector<std::string> lines = linesOf(output);
    std::size_t listings = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A prefix test: a line shorter than marker never matches, and an empty marker matches
        // every line.
        if (lines[i].compare(0, marker.size(), marker) != 0)
            continue;
        ++listings;
        // check gets all lines and the start index, so it can read as far past the marker as it
        // needs; the first fault ends the scan.
        const std::string fault = check(lines, i);
        if (!fault.empty())
            return fault;
    }
    // Output without any listing is itself a fault, so a check that never ran cannot pass.
    return listings > 0 ? "" : "no slot listing at all";
}

}  // namespace testing_support
