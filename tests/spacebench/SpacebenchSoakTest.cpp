// Soak test of spacebench: seeded random sessions (tests/support/
// SessionGenerator.h) through a pipe. Every session must end with exit code
// 0 (in the sanitizer build: no report, no leak) and every slot listing it
// shows must be whole and well formed, whatever values the slots hold.

#include "Session.h"
#include "SessionGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using testing_support::AnswerKind;
using testing_support::ConsoleMenus;
using testing_support::MenuItem;
using testing_support::Prompt;

namespace {

const Prompt slot{AnswerKind::index};
const Prompt twoSlots{AnswerKind::index, 2};
const Prompt number{AnswerKind::real};

// Items with a report take one line for the pause before the listing.
MenuItem reporting(const char* label, std::vector<Prompt> prompts = {}) {
    return {label, -1, prompts, 1};
}
MenuItem silent(const char* label) { return {label, -1, {}, 0}; }
MenuItem opening(const char* label, int menu) { return {label, menu, {}, 0}; }

const ConsoleMenus& spacebenchMenus() {
    static const ConsoleMenus console{{
        {"Testing the HMatrx3D-module",
         {opening("construct V [i]s and rearranging", 1),
          opening("constructors and test operations", 2),
          opening("other funcs building HMatrx3Ds", 3), opening("addition & subtraction", 4),
          opening("multiplication", 5), opening("the remaining functions", 6)}},
        {"construct V [i]s and rearranging",
         {reporting("V [0] = Vec3D ();"), reporting("V [n] = Vec3D (x, y, z);", {{AnswerKind::real, 3}}),
          silent("circle up V [i]"), silent("circle down V [i]"), silent("circle up M [i]"),
          silent("circle down M [i]")}},
        {"testing constructors and test operations",
         {reporting("M [0] = HMatrx3D ();"), reporting("M [1] = HMatrx3D (M [0]);"),
          reporting("M [n] = HMatrx3D (double, ...);", {{AnswerKind::real, 16}}),
          reporting("operator ==", {twoSlots}), reporting("operator !=", {twoSlots})}},
        {"testing other funcs building HMatrx3Ds",
         {reporting("moveHMatrx3D", {slot, slot}), reporting("scaleHMatrx3D", {slot, slot}),
          reporting("rotHMatrx3D", {slot, slot, number}),
          reporting("XrotHMatrx3D", {slot, number}), reporting("YrotHMatrx3D", {slot, number}),
          reporting("ZrotHMatrx3D", {slot, number})}},
        {"testing addition & subtraction",
         {reporting("+", {twoSlots}), reporting("+=", {twoSlots}), reporting("-", {twoSlots}),
          reporting("-=", {twoSlots})}},
        {"testing multiplication",
         {reporting("M * M", {twoSlots}), reporting("M *= M", {twoSlots}),
          reporting("M * d", {slot, number}), reporting("M *= d", {slot, number}),
          reporting("V * M", {twoSlots}), reporting("V *= M", {twoSlots}),
          reporting("M * V", {twoSlots})}},
        {"testing the remaining functions",
         {reporting("operator ()", {slot, {AnswerKind::integer, 2}}), reporting("trans ()", {slot}),
          reporting("inv ()", {slot}), reporting("det ()", {slot}), reporting("print", {slot})}},
    }};
    return console;
}

// ---- the slot listing ----

bool isNumber(const std::string& text) {
    static const std::regex numberForm("-?([0-9]+\\.[0-9]{2}|nan|inf)");
    return std::regex_match(text, numberForm);
}

// Numbers each right-aligned in a field of 6 (wider ones fill their own),
// each field followed by after; from is moved past them. False when a field
// does not fit that shape.
bool readFields(const std::string& text, std::size_t& from, int count, const std::string& after) {
    for (int i = 0; i < count; ++i) {
        const std::size_t start = from;
        while (from < text.size() && text[from] == ' ')
            ++from;
        const std::size_t end = text.find_first_of(" ,)|", from);
        if (end == std::string::npos)
            return false;
        const std::string value = text.substr(from, end - from);
        const std::size_t width = end - start;
        if (!isNumber(value) || width != std::max<std::size_t>(6, value.size()))
            return false;
        from = end;
        if (text.compare(from, after.size(), after) != 0)
            return false;
        from += after.size();
    }
    return true;
}

// "|", then four numbers each followed by a blank, then "|".
bool isMatrixRow(const std::string& row) {
    std::size_t at = 2;
    return row.compare(0, 2, "| ") == 0 && readFields(row, at, 4, " ") && row.substr(at) == "|";
}

// "  V [i] = (x, y, z)" with the fields of width 6; from points behind it.
bool readVector(const std::string& text, std::size_t& from, int index) {
    const std::string head = "  V [" + std::to_string(index) + "] = (";
    if (text.compare(from, head.size(), head) != 0)
        return false;
    from += head.size();
    return readFields(text, from, 2, ", ") && readFields(text, from, 1, ")");
}

// A listing that starts at lines[at]: the vectors on one line, two blanks
// apart, then each matrix after an empty line, its rows under the first,
// and an empty line.
std::string checkListing(const std::vector<std::string>& lines, std::size_t at) {
    if (at + 12 > lines.size())
        return "a listing cut short";
    std::size_t from = 0;
    const std::string& vectors = lines[at];
    const bool wellFormed = readVector(vectors, from, 0) && vectors.compare(from, 2, "  ") == 0 &&
                            readVector(vectors, from += 2, 1) && from == vectors.size();
    if (!wellFormed)
        return "a malformed vector line: " + vectors.substr(0, 300);
    for (int matrix = 0; matrix < 2; ++matrix) {
        const std::size_t first = at + 2 + static_cast<std::size_t>(matrix) * 5;
        const std::string head = "  M [" + std::to_string(matrix) + "] = ";
        if (!lines[first - 1].empty() || lines[first].compare(0, head.size(), head) != 0)
            return "a malformed matrix head: " + lines[first].substr(0, 300);
        for (std::size_t row = 0; row < 4; ++row) {
            const std::string& text = lines[first + row];
            const std::string indent = row == 0 ? head : std::string(head.size(), ' ');
            if (text.compare(0, indent.size(), indent) != 0 || !isMatrixRow(text.substr(indent.size())))
                return "a malformed matrix row: " + text.substr(0, 300);
        }
    }
    if (!lines[at + 11].empty())
        return "a listing without its last line end";
    return "";
}

std::string checkListings(const std::string& output) {
    return testing_support::checkEachListing(output, "  V [0] =", checkListing);
}

// The check itself: a whole listing passes, whatever numbers it shows; a
// listing with a field out of line or a row missing does not.
TEST(SpacebenchSoakCheck, TellsWholeListingsFromBrokenOnes) {
    const std::string rows = "  M [0] = |   1.00   0.00    nan   0.00 |\n"
                             "          |   0.00 -12345678.00   0.00   0.00 |\n"
                             "          |   0.00   0.00   -inf   0.00 |\n"
                             "          |   0.00   0.00   0.00   1.00 |\n"
                             "\n"
                             "  M [1] = |   1.00   0.00   0.00   0.00 |\n"
                             "          |   0.00   1.00   0.00   0.00 |\n"
                             "          |   0.00   0.00   1.00   0.00 |\n"
                             "          |   0.00   0.00   0.00   1.00 |\n"
                             "\n";
    const std::string vectors = "  V [0] = (  0.00,   0.00,   0.00)    V [1] = (  1.00,  -2.50, 1234567.00)\n\n";
    EXPECT_EQ(checkListings("\n\n" + vectors + rows + "Testing\n"), "");
    EXPECT_NE(checkListings("Testing\n"), "");
    const std::string narrowField = "  V [0] = (  0.00,   0.00,   0.00)    V [1] = (  1.00,  -2.50,  3.00)\n\n";
    EXPECT_NE(checkListings("\n\n" + narrowField + rows + "Testing\n"), "");
    const std::string rowMissing = rows.substr(rows.find('\n') + 1);
    EXPECT_NE(checkListings("\n\n" + vectors + "  M [0] = |   1.00   0.00   0.00   0.00 |\n" +
                            rowMissing.substr(rowMissing.find('\n') + 1) + "Testing\n"),
              "");
    EXPECT_NE(checkListings("\n\n" + vectors + rows.substr(0, 200)), "");
}

// Each test runs one range of seeds, so that CTest can spread them.
class SpacebenchSoak : public ::testing::TestWithParam<int> {};

const int sessionsPerTest = 40;

TEST_P(SpacebenchSoak, RandomSessionsEndCleanlyWithWellFormedListings) {
    const std::uint64_t first = 2000 + static_cast<std::uint64_t>(GetParam()) * sessionsPerTest;
    const std::string failure =
        testing_support::soak(SPACEBENCH, spacebenchMenus(), first, sessionsPerTest, checkListings);
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpacebenchSoak, ::testing::Range(0, SOAK_SEED_RANGES));

}  // namespace
