// Soak test of clockbench: seeded random sessions (tests/support/
// SessionGenerator.h) through a pipe. Every session must end with exit code
// 0 (in the sanitizer build: no report, no leak) and every slot listing it
// shows must be whole: the five slots in order, each "value = seconds",
// whatever the formats and values the session set.

#include "Session.h"
#include "SessionGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using testing_support::AnswerKind;
using testing_support::ConsoleMenus;
using testing_support::MenuItem;
using testing_support::Prompt;

namespace {

const Prompt slot{AnswerKind::index};
const Prompt number{AnswerKind::integer};
const Prompt real{AnswerKind::real};
const Prompt format{AnswerKind::format};
const Prompt time{AnswerKind::simTime};

// Items with a report take one line for the pause before the listing.
MenuItem reporting(const char* label, std::vector<Prompt> prompts = {}) {
    return {label, -1, prompts, 1};
}
MenuItem rearranging(const char* label, std::vector<Prompt> prompts = {}) {
    return {label, -1, prompts, 0};
}
MenuItem opening(const char* label, int menu) { return {label, menu, {}, 0}; }

// count items that each report, all asking the same.
std::vector<MenuItem> reportingItems(int count, std::vector<Prompt> prompts = {}) {
    return std::vector<MenuItem>(static_cast<std::size_t>(count), reporting("item", prompts));
}

// The menus of clockbench. Sub-menus that differ only in their labels (the
// eight comparisons of each relational menu, the parts of each slot) share
// one entry: the walk needs only how many items they have and what they ask.
enum MenuIndex {
    mainMenu, rearranging_, constructors, relational, arithmetic, parts, bases, sources,
    inputOutput, settings, eightPlain, eightFactors, inversions, partsOfDay, partsOfDate,
    conversions,
};

const ConsoleMenus& clockbenchMenus() {
    static const ConsoleMenus console{
        {
            {"Testing the SimTime-module",
             {opening("rearrange Tn", rearranging_), opening("constructors", constructors),
              opening("relational & equality operators", relational),
              opening("arithmetic operators", arithmetic), opening("extracting parts", parts),
              opening("conversions to other bases", bases),
              opening("conversions from various sources", sources),
              opening("input/output operations", inputOutput),
              opening("display/alter settings", settings)}},
            {"rearranging T",
             {rearranging("exchange # and #", {{AnswerKind::index, 2}}),
              rearranging("move up #", {slot}), rearranging("move down #", {slot}),
              rearranging("circle up"), rearranging("circle down")}},
            {"testing constructors",
             {reporting("T0 = SimTime ()"), reporting("T1 = SimTime (const SimTime&) [T3]"),
              reporting("T2 = SimTime (int secs, int fracs)", {{AnswerKind::integer, 2}}),
              reporting("T3 = SimTime (double secs)", {real}),
              reporting("T4 = SimTime (int day, int...)", {{AnswerKind::integer, 6}})}},
            {"testing relational & equality operators",
             {opening("==, !=", eightPlain), opening("<, <=", eightPlain),
              opening(">, >=", eightPlain)}},
            {"testing arithmetic operators",
             {opening("+, +=", eightPlain), opening("-, -=", eightPlain),
              opening("*, *=", eightFactors), opening("/, /=", eightFactors),
              opening("unary -", inversions)}},
            {"testing part extraction",
             {opening("T0 day", partsOfDay), opening("T0 date", partsOfDate),
              opening("T1 day", partsOfDay), opening("T1 date", partsOfDate),
              opening("T2 day", partsOfDay), opening("T2 date", partsOfDate),
              opening("T3 day", partsOfDay), opening("T3 date", partsOfDate),
              opening("T4 day", partsOfDay), opening("T4 date", partsOfDate)}},
            {"testing conversions to other bases",
             {opening("T0", conversions), opening("T1", conversions), opening("T2", conversions),
              opening("T3", conversions), opening("T4", conversions)}},
            {"testing conversions from various sources",
             {reporting("convert from minutes", {real, slot}),
              reporting("convert from hours", {real, slot}),
              reporting("convert system clock", {slot}),
              reporting("convert a time_t", {number, slot}),
              reporting("convert a system date", {{AnswerKind::integer, 6}, slot})}},
            {"testing input/output operations",
             {reporting("read with default format", {time, slot}),
              reporting("read with format", {format, time, slot}),
              reporting("print with format", {format, slot}),
              reporting("strftime with format", {format, slot}),
              reporting("build and print any number", {slot, slot, {AnswerKind::count}})}},
            {"display/alter settings",
             {reporting("set InputFormat", {format}), reporting("InputFormat"),
              reporting("set OutputFormat", {format}), reporting("OutputFormat"),
              reporting("Fractions per Second"), reporting("Seconds per Minute"),
              reporting("Seconds per Hour"), reporting("Seconds per Shift"),
              reporting("Seconds per Day"), reporting("Days per Week")}},
            {"comparisons, sums, differences", reportingItems(8)},
            {"products, quotients", reportingItems(8, {real})},
            {"testing inversion", reportingItems(5)},
            {"testing Fracs () ... Days () of Tn", reportingItems(8)},
            {"testing Days () ... Year () of Tn", reportingItems(7)},
            {"testing conversions of Tn", reportingItems(6)},
        },
        1,  // the listing at program start pauses
    };
    return console;
}

// ---- the slot listing ----

// A listing: an empty line, "\tTi = <value> = <seconds>" for T0 to T4, an
// empty line. The value is printed with whatever OutputFormat the session
// set; the seconds are a double of the stream's default notation.
std::string checkListing(const std::vector<std::string>& lines, std::size_t at) {
    static const std::regex numberForm("-?(([0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?)|nan|inf)");
    if (at == 0 || !lines[at - 1].empty())
        return "a listing without its first line end";
    if (at + 6 > lines.size())
        return "a listing cut short";
    for (std::size_t index = 0; index < 5; ++index) {
        const std::string& line = lines[at + index];
        const std::string head = "\tT" + std::to_string(index) + " = ";
        const std::string::size_type equals = line.rfind(" = ");
        if (line.compare(0, head.size(), head) != 0 || equals < head.size() ||
            !std::regex_match(line.substr(equals + 3), numberForm))
            return "a malformed slot line: " + line.substr(0, 300);
    }
    if (!lines[at + 5].empty())
        return "a listing without its last line end";
    return "";
}

std::string checkListings(const std::string& output) {
    return testing_support::checkEachListing(output, "\tT0 = ", checkListing);
}

// The check itself: a whole listing passes, whatever the output format
// made of the values; one with a slot missing or out of order does not.
TEST(ClockbenchSoakCheck, TellsWholeListingsFromBrokenOnes) {
    const std::string slots[] = {"\tT0 = 0:0:00:00:00:000 = 0\n", "\tT1 = x = y = -1.5\n",
                                 "\tT2 = %% = 1.234567891e+15\n", "\tT3 = 1:2 = nan\n",
                                 "\tT4 = 7 = 7.25\n"};
    const std::string whole = slots[0] + slots[1] + slots[2] + slots[3] + slots[4];
    EXPECT_EQ(checkListings("\n\n\n" + whole + "\nTesting\n"), "");
    EXPECT_NE(checkListings("Testing\n"), "");
    EXPECT_NE(checkListings("\n\n\n" + slots[0] + slots[1] + slots[3] + slots[4] + "\n\n"), "");
    EXPECT_NE(checkListings("\n\n\n" + slots[1] + slots[0] + slots[2] + slots[3] + slots[4] + "\n"), "");
    EXPECT_NE(checkListings("\n\n\n" + whole.substr(0, whole.size() - 8) + "\n\n"), "");
    EXPECT_NE(checkListings("\n\n\n" + whole + "Testing\n"), "");
}

// Each test runs one range of seeds, so that CTest can spread them.
class ClockbenchSoak : public ::testing::TestWithParam<int> {};

const int sessionsPerTest = 40;

TEST_P(ClockbenchSoak, RandomSessionsEndCleanlyWithWellFormedListings) {
    const std::uint64_t first = 3000 + static_cast<std::uint64_t>(GetParam()) * sessionsPerTest;
    const std::string failure =
        testing_support::soak(CLOCKBENCH, clockbenchMenus(), first, sessionsPerTest, checkListings);
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClockbenchSoak, ::testing::Range(0, SOAK_SEED_RANGES));

}  // namespace
