// Soak test of boxbench: seeded random sessions (tests/support/
// SessionGenerator.h) through a pipe. Every session must end with exit code
// 0 (in the sanitizer build: no report, no leak) and every container print
// it shows must be well formed and agree with its element count.

#include "Session.h"
#include "SessionGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

using testing_support::AnswerKind;
using testing_support::ConsoleMenus;
using testing_support::MenuItem;
using testing_support::Prompt;

namespace {

// Answer kinds for the generator: one integer, a line of integers, and an index.
const Prompt numberPrompt{AnswerKind::integer};
const Prompt valuesPrompt{AnswerKind::integers};
const Prompt indexPrompt{AnswerKind::index};

// -1 marks an item that opens no sub-menu. plain items ask nothing, asking items give their
// prompts in order, and opening items name the sub-menu by its MenuIndex.
MenuItem plain(const char* label) { return {label, -1, {}, 0}; }
MenuItem asking(const char* label, std::vector<Prompt> prompts) { return {label, -1, prompts, 0}; }
MenuItem opening(const char* label, int menu) { return {label, menu, {}, 0}; }

// The menus of boxbench; an item's sub-menu is its index in this table.
enum MenuIndex {
    // The order must follow the table in boxbenchMenus, because each value is used as a position
    // in that table.
    mainMenu, arrayPage, stackPage, queuePage, dequePage,
    listPage, listInsertion, listRemoval, listCursorBasics, listCursorMoves,
    dynArrayPage, dynArrayInsertion, dynArrayRemoval, dynArrayCursor,
    mapPage, mapRemoval, mapCursor,
};

// The eight cursor moves of the List, DynArray and Map pages.
std::vector<MenuItem> cursorMoves() {
    // The labels must come in the order the cursor menus list them, because the generator picks
    // items by position.
    return {plain("First ()"), plain("Last ()"), plain("Next ()"), plain("Prev ()"),
            plain("++"), plain("++ (postfix)"), plain("--"), plain("-- (postfix)")};
}

// The insertion sub-menus: prepend items, then the same append items.
std::vector<MenuItem> insertions(bool withCursor) {
    // The first pass adds the prepend items and the second the append items, under the same
    // labels. So a menu has eight items with a cursor and six without.
    std::vector<MenuItem> items;
    for (int end = 0; end < 2; ++end) {
        items.push_back(asking("values", {valuesPrompt}));
        items.push_back(asking("values where", {numberPrompt, valuesPrompt}));
        if (withCursor)
            items.push_back(asking("values at the cursor", {valuesPrompt}));
        items.push_back(asking("new container", {valuesPrompt}));
    }
    return items;
}

const ConsoleMenus& boxbenchMenus() {
    // Built on the first call and kept for all later ones. The entries follow the MenuIndex order.
    static const ConsoleMenus console{{
        {"Testing the Structures-subsystem",
         {opening("Array", arrayPage), opening("Stack", stackPage), opening("Queue", queuePage),
          opening("Deque", dequePage), opening("List", listPage),
          opening("DynArray", dynArrayPage), opening("Map", mapPage)}},
        {"Testing Array",
         {plain("copy"), plain("assign"), asking("store objects", {valuesPrompt}),
          asking("remove (...)", {indexPrompt}), plain("removeAll ()"),
          asking("operator [] (...)", {indexPrompt}), asking("find (...)", {numberPrompt})}},
        {"Testing Stack",
         {plain("copy"), plain("assign"), asking("push (...)", {valuesPrompt}), plain("pop ()"),
          plain("removeAll ()"), plain("Top ()")}},
        {"Testing Queue",
         {plain("copy"), plain("assign"), asking("append (...)", {valuesPrompt}),
          plain("remove ()"), plain("removeAll ()"), plain("First ()")}},
        {"Testing Deque",
         {plain("copy"), plain("assign"), asking("prepend (...)", {valuesPrompt}),
          asking("append (...)", {valuesPrompt}), plain("removeFirst ()"),
          plain("removeLast ()"), plain("removeAll ()"), plain("First ()"), plain("Last ()")}},
        {"Testing List",
         {plain("copy"), plain("assign"), plain("First ()"), plain("Last ()"),
          asking("find (...)", {numberPrompt}), opening("insertion", listInsertion),
          opening("remove", listRemoval), opening("LCursor basic", listCursorBasics),
          opening("LCursor move", listCursorMoves)}},
        {"Testing List insertion operations", insertions(true)},
        {"Testing List remove operations",
         {plain("removeFirst ()"), plain("removeLast ()"), asking("remove (...)", {numberPrompt}),
          plain("remove (const LCursor<T>&)"), plain("removeAll ()")}},
        {"Testing List LCursor basic operations",
         {plain("copy"), plain("assign cursor"), plain("assign list"), plain("void*"),
          plain("!")}},
        {"Testing List LCursor move operations", cursorMoves()},
        {"Testing DynArray",
         {plain("copy"), plain("assign"), asking("find (...)", {numberPrompt}),
          plain("operator ()"), opening("insertion", dynArrayInsertion),
          opening("remove", dynArrayRemoval), opening("Cursor", dynArrayCursor)}},
        {"Testing DynArray insertion operations", insertions(false)},
        {"Testing DynArray remove operations",
         {plain("removeFirst ()"), plain("removeLast ()"), asking("remove (...)", {numberPrompt}),
          plain("removeAll ()")}},
        {"Testing DynArray Cursor operations", cursorMoves()},
        {"Testing Map",
         {plain("copy"), plain("assign"), asking("insert (...)", {{AnswerKind::pairs}}),
          asking("find (...)", {numberPrompt}), asking("findKey (...)", {numberPrompt}),
          plain("operator ()"), opening("remove", mapRemoval), opening("Cursor", mapCursor)}},
        {"Testing Map remove operations",
         {plain("removeFirst ()"), plain("removeLast ()"), asking("remove (...)", {numberPrompt}),
          asking("removeByVal (...)", {numberPrompt}), plain("removeAll ()")}},
        {"Testing Map Cursor operations", cursorMoves()},
    }};
    return console;
}

// ---- the container prints ----

std::vector<std::string> split(const std::string& body) {
    // An empty body gives no pieces, so "[]" counts as zero elements and not as one empty piece.
    std::vector<std::string> pieces;
    if (body.empty())
        return pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = body.find(',', start);
        // On the last piece comma is npos, and substr then takes the rest of the body. For
        // example, "1,NULL,3" gives three pieces.
        pieces.push_back(body.substr(start, comma - start));
        if (comma == std::string::npos)
            return pieces;
        start = comma + 1;
    }
}

bool isInt(const std::string& text) {
    // Up to ten digits keeps atoll clear of overflow. The range check then refuses values such as
    // 2147483648 that pass the pattern.
    static const std::regex number("-?[0-9]{1,10}");
    if (!std::regex_match(text, number))
        return false;
    const long long value = std::atoll(text.c_str());
    return value >= INT_MIN && value <= INT_MAX;
}

// An element of a List, DynArray or Map print without the cursor's marker,
// which markers counts.
std::string unmarked(const std::string& piece, int& markers) {
    // Only a leading "=>" counts as a marker. The piece is returned without it so it can be
    // checked as a plain element.
    if (piece.compare(0, 2, "=>") != 0)
        return piece;
    ++markers;
    return piece.substr(2);
}

bool isPair(const std::string& text) {
    // The checks run left to right, so the substrings are taken only after the parentheses and the
    // slash are known to be there. For "(1/10)" the slash is at 2, which gives "1" and "10";
    // "(2/)" leaves an empty second number and fails.
    const std::string::size_type slash = text.find('/');
    return text.size() > 2 && text.front() == '(' && text.back() == ')' &&
           slash != std::string::npos && isInt(text.substr(1, slash - 1)) &&
           isInt(text.substr(slash + 1, text.size() - slash - 2));
}

// "" when body suits kind and entries, else what is wrong with it.
std::string checkBody(const std::string& kind, const std::string& body, unsigned long entries) {
    const std::vector<std::string> pieces = split(body);
    // An Array print shows NULL for each empty slot but stops at the last stored one. So the count
    // of non-NULL pieces must equal entries, and a NULL at the end is wrong. For example, "1,NULL"
    // with 1 element fails on its last piece.
    if (kind == "Array") {
        unsigned long elements = 0;
        for (const std::string& piece : pieces) {
            if (piece != "NULL" && !isInt(piece))
                return "an Array slot that is neither NULL nor a number";
            elements += piece != "NULL";
        }
        if (elements != entries || (!pieces.empty() && pieces.back() == "NULL"))
            return "Array slots that disagree with the element count";
        return "";
    }
    // For every other kind, each element is one piece.
    if (pieces.size() != entries)
        return "a body of " + std::to_string(pieces.size()) + " pieces";
    if (kind == "Stack" || kind == "Queue" || kind == "Deque") {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Only the first piece of a Stack or Queue shows its value, and for a Deque also the
            // last; every other piece must be "?". For example, Deque "5,?" fails because its last
            // piece is not a number.
            const bool shown = i == 0 || (kind == "Deque" && i + 1 == pieces.size());
            if (shown ? !isInt(pieces[i]) : pieces[i] != "?")
                return "a " + kind + " body piece \"" + pieces[i] + "\"";
        }
        return "";
    }
    // A List, DynArray or Map print may mark at most one element as the cursor's. A Map element
    // must be a "(key/value)" pair.
    int markers = 0;
    for (const std::string& piece : pieces) {
        const std::string element = unmarked(piece, markers);
        if (kind == "Map" ? !isPair(element) : !isInt(element))
            return "a " + kind + " element \"" + piece + "\"";
    }
    if (markers > 1)
        return "more than one cursor marker";
    return "";
}

// Every line that shows a container must be a whole, consistent print.
std::string checkPrints(const std::string& output) {
    // The optional prefix accepts prints that follow a report such as "... returned ". Group 4
    // holds "not " when the print says not empty.
    static const std::regex print(
        "(?:.* returned )?(Array|Stack|Queue|Deque|List|DynArray|Map) = \\[(.*)\\], "
        "([0-9]+) elements, (not )?empty");
    for (const std::string& line : testing_support::linesOf(output)) {
        // Only lines containing part of a print are checked. Such a line that fails the whole
        // pattern counts as a print broken off or mangled.
        if (line.find(" = [") == std::string::npos && line.find(" elements, ") == std::string::npos)
            continue;
        std::smatch parts;
        // The quoted line is cut to 300 characters to keep the failure message short.
        if (!std::regex_match(line, parts, print))
            return "a malformed print: " + line.substr(0, 300);
        const unsigned long entries = std::strtoul(parts[3].str().c_str(), nullptr, 10);
        // "not empty" must appear exactly when the count is above zero. That is why "-2147483648,
        // 1 elements, empty" is refused.
        if (parts[4].matched != (entries > 0))
            return "\"not empty\" disagrees with the count: " + line.substr(0, 300);
        const std::string fault = checkBody(parts[1], parts[2], entries);
        if (!fault.empty())
            return fault + ": " + line.substr(0, 300);
    }
    return "";
}

// The check itself: whole prints of every kind pass, broken ones do not.
TEST(BoxbenchSoakCheck, TellsWellFormedPrintsFromBrokenOnes) {
    struct Case {
        const char* line;
        bool wellFormed;
    };
    const Case cases[] = {
        {"Array = [], 0 elements, empty", true},
        {"Array = [1,NULL,3], 2 elements, not empty", true},
        {"Array = [1,NULL], 1 elements, not empty", false},
        {"Array = [1,3], 3 elements, not empty", false},
        {"Stack = [7,?,?], 3 elements, not empty", true},
        {"Stack = [7,?], 3 elements, not empty", false},
        {"Stack = [2147483648], 1 elements, not empty", false},
        {"Queue = [-2147483648], 1 elements, empty", false},
        {"Deque = [5,9], 2 elements, not empty", true},
        {"Deque = [5,?], 2 elements, not empty", false},
        {"List = [4,=>5,6], 3 elements, not empty", true},
        {"List = [=>4,=>5], 2 elements, not empty", false},
        {"DynArray = [5,6,=>7], 3 elements, not empty", true},
        {"DynArray = [5,6,=>7], 3 elements", false},
        {"Map = [(1/10),=>(2/20)], 2 elements, not empty", true},
        {"Map = [(1/10),(2/)], 2 elements, not empty", false},
        {"Array (const Array&) returned Array = [4], 1 elements, not empty", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkPrints(std::string("Choice: \n") + c.line + "\n\n").empty(), c.wellFormed)
            << c.line;
}

// Each test runs one range of seeds, so that CTest can spread them.
class BoxbenchSoak : public ::testing::TestWithParam<int> {};

// Seeds of one test instance. The instance's parameter picks its block of seeds.
const int sessionsPerTest = 40;

TEST_P(BoxbenchSoak, RandomSessionsEndCleanlyWithWellFormedPrints) {
    // Seeds start at 1000, and each parameter takes the next block of 40. Parameter 2, for
    // example, runs seeds 1080 to 1119.
    const std::uint64_t first = 1000 + static_cast<std::uint64_t>(GetParam()) * sessionsPerTest;
    const std::string failure =
        testing_support::soak(BOXBENCH, boxbenchMenus(), first, sessionsPerTest, checkPrints);
    EXPECT_TRUE(failure.empty()) << failure;
}

// One instance per seed range. The number of ranges is SOAK_SEED_RANGES.
INSTANTIATE_TEST_SUITE_P(Seeds, BoxbenchSoak, ::testing::Range(0, SOAK_SEED_RANGES));

}  // namespace
