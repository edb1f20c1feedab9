/*
 * Drives the boxbench Map page, whose pairs print as (key/value), and checks scripted sessions
 * step by step. Pairs are typed as alternating keys and values on one line. The tests trace where
 * the cursor lands and whether each operation returns a key or a value. They also check how a key
 * without a value, a token that is not a number and end of input are handled, both through a plain
 * session and at a terminal.
 */
#include "PageSession.h"

#include <string>

namespace {

// Choice 3 reads pairs, 4 looks a pair up by key and 5 by value. Choices 7 and 8 open the
// sub-menus, and 0 goes back.
const std::string pageMenu =
    "Testing Map\n"
    "  1  Map (const Map&)\n"
    "  2  operator = (const Map&)\n"
    "  3  insert (...)\n"
    "  4  find (...)\n"
    "  5  findKey (...)\n"
    "  6  operator ()\n"
    "  7  remove operations\n"
    "  8  Cursor operations\n"
    "  0  Back\n"
    "Choice: ";

// remove (...) takes a key and returns the value, and removeByVal (...) takes a value and returns
// the key. removeFirst and removeLast return values.
const std::string removeMenu =
    "Testing Map remove operations\n"
    "  1  removeFirst ()\n"
    "  2  removeLast ()\n"
    "  3  remove (...)\n"
    "  4  removeByVal (...)\n"
    "  5  removeAll ()\n"
    "  0  Back\n"
    "Choice: ";

// Every move here returns a key, not a value.
const std::string cursorMenu =
    "Testing Map Cursor operations\n"
    "  1  First ()\n"
    "  2  Last ()\n"
    "  3  Next ()\n"
    "  4  Prev ()\n"
    "  5  ++Map\n"
    "  6  Map++\n"
    "  7  --Map\n"
    "  8  Map--\n"
    "  0  Back\n"
    "Choice: ";

// The pairs end with their line. A key left there without a value is noted and not stored.
const std::string insertPairs = "Enter 1 or more pair of ints to insert: ";
const std::string keyToSearch = "Enter the key of the pair to search: ";
const std::string valueToSearch = "Enter the value of the pair to search: ";
const std::string keyToRemove = "Enter the key of the pair to remove: ";
const std::string valueToRemove = "Enter the value of the pair to remove: ";

// Passes the page's title and its menu to PageSession.
class MapPage : public boxbench_sessions::PageSession {
protected:
    MapPage() : PageSession("Map", pageMenu) {}
};

// Stores, copies, assigns, removes and leaves: run in the sanitizer build,
// a leaked or twice deleted key or value fails it.
TEST_F(MapPage, InsertSearchCopyAssignRemoveAndLeave) {
    // The three pairs with no mark, as the page prints them after any step that leaves the cursor
    // on no pair.
    const std::string three = "(1/10),(2/20),(3/30)";
    // Trace: find 7 fails and leaves no pair marked. find 3 returns the value 30 and marks (3/30),
    // and findKey 20 returns the key 2 and marks its pair. The removes empty the map, and after
    // the final insert and assignment the page is left with (4/40) stored.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        // The entry print raised the cursor index to 1: the second pair is current.
        item("3\n1 10 2 20 3 30\n").prompts(insertPairs).reports("insert (...) completed")
            .shows("(1/10),=>(2/20),(3/30)", 3).then(pageMenu),
        framed("8\n", "(1/10),=>(2/20),(3/30)", 3, cursorMenu),
        item("1\n").reports("First () returned 1").shows("=>(1/10),(2/20),(3/30)", 3)
            .then(cursorMenu),
        framed("0\n", "=>(1/10),(2/20),(3/30)", 3, pageMenu),
        item("6\n").reports("operator () returned 10").shows("=>(1/10),(2/20),(3/30)", 3)
            .then(pageMenu),
        item("4\n7\n").prompts(keyToSearch).reports("find () returned NULL").shows(three, 3)
            .then(pageMenu),
        item("4\n3\n").prompts(keyToSearch).reports("find () returned 30")
            .shows("(1/10),(2/20),=>(3/30)", 3).then(pageMenu),
        item("5\n20\n").prompts(valueToSearch).reports("findKey () returned 2")
            .shows("(1/10),=>(2/20),(3/30)", 3).then(pageMenu),
        item("5\n99\n").prompts(valueToSearch).reports("findKey () returned NULL").shows(three, 3)
            .then(pageMenu),
        twoPrints("1\n", "Map (const Map&)", three, 3),
        twoPrints("2\n", "operator = (const Map&)", three, 3),
        framed("7\n", three, 3, removeMenu),
        item("1\n").reports("removeFirst () returned 10").shows("(2/20),(3/30)", 2)
            .then(removeMenu),
        item("4\n30\n").prompts(valueToRemove).reports("removeByVal () returned 3")
            .shows("(2/20)", 1).then(removeMenu),
        item("3\n2\n").prompts(keyToRemove).reports("remove () returned 20").shows("", 0)
            .then(removeMenu),
        item("3\n2\n").prompts(keyToRemove).reports("remove () returned NULL").shows("", 0)
            .then(removeMenu),
        item("4\n20\n").prompts(valueToRemove).reports("removeByVal () returned NULL").shows("", 0)
            .then(removeMenu),
        item("2\n").reports("removeLast () returned NULL").shows("", 0).then(removeMenu),
        item("1\n").reports("removeFirst () returned NULL").shows("", 0).then(removeMenu),
        framed("0\n", "", 0, pageMenu),
        item("3\n4 40\n").prompts(insertPairs).reports("insert (...) completed").shows("(4/40)", 1)
            .then(pageMenu),
        twoPrints("2\n", "operator = (const Map&)", "(4/40)", 1),
        {"0\n", mainMenu},
        // Entered again: a new, empty map.
        framed(enterPage(), "", 0, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(MapPage, CursorOperationsYieldKeys) {
    // The two pairs with no mark, as printed after any move off the map.
    const std::string two = "(5/50),(6/60)";
    // Trace: Map++ from the first pair returns key 5 and marks 6, and ++Map past the last pair
    // returns NULL. --Map from 6 returns 5. Map-- from the first pair returns 5 and drops the
    // mark, while from the last pair it returns 6 and marks 5. removeLast returns the value 60,
    // not a key.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("8\n", "", 0, cursorMenu),
        item("8\n").reports("Map-- returned NULL").shows("", 0).then(cursorMenu),
        item("3\n").reports("Next () returned NULL").shows("", 0).then(cursorMenu),
        framed("0\n", "", 0, pageMenu),
        item("3\n5 50 6 60\n").prompts(insertPairs).reports("insert (...) completed").shows(two, 2)
            .then(pageMenu),
        framed("8\n", two, 2, cursorMenu),
        item("8\n").reports("Map-- returned NULL").shows(two, 2).then(cursorMenu),
        item("1\n").reports("First () returned 5").shows("=>(5/50),(6/60)", 2).then(cursorMenu),
        item("6\n").reports("Map++ returned 5").shows("(5/50),=>(6/60)", 2).then(cursorMenu),
        item("5\n").reports("++Map returned NULL").shows(two, 2).then(cursorMenu),
        item("2\n").reports("Last () returned 6").shows("(5/50),=>(6/60)", 2).then(cursorMenu),
        item("7\n").reports("--Map returned 5").shows("=>(5/50),(6/60)", 2).then(cursorMenu),
        item("4\n").reports("Prev () returned NULL").shows(two, 2).then(cursorMenu),
        item("8\n").reports("Map-- returned NULL").shows(two, 2).then(cursorMenu),
        item("1\n").reports("First () returned 5").shows("=>(5/50),(6/60)", 2).then(cursorMenu),
        item("8\n").reports("Map-- returned 5").shows(two, 2).then(cursorMenu),
        item("2\n").reports("Last () returned 6").shows("(5/50),=>(6/60)", 2).then(cursorMenu),
        item("8\n").reports("Map-- returned 6").shows("=>(5/50),(6/60)", 2).then(cursorMenu),
        item("3\n").reports("Next () returned 6").shows("(5/50),=>(6/60)", 2).then(cursorMenu),
        framed("0\n", "(5/50),=>(6/60)", 2, pageMenu),
        framed("7\n", "(5/50),=>(6/60)", 2, removeMenu),
        item("2\n").reports("removeLast () returned 60").shows("(5/50)", 1).then(removeMenu),
        item("5\n").reports("removeAll () completed").shows("", 0).then(removeMenu),
        framed("0\n", "", 0, pageMenu),
        item("6\n").reports("operator () returned NULL").shows("", 0).then(pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Each badNumber step is refused at its prompt, and the pair (1/10) survives all of them.
TEST_F(MapPage, InputThatIsNotANumberAndEndOfInput) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        // A key without a value stores nothing.
        badNumber("3\n1 x\n", insertPairs, pageMenu),
        // The pairs before the bad one stay stored.
        item("3\n1 10 2 y\n").prompts(insertPairs).notes(notANumber)
            .reports("insert (...) completed").shows("(1/10)", 1),
        badNumber("4\nq\n", keyToSearch, pageMenu),
        badNumber("5\n?\n", valueToSearch, pageMenu),
        framed("7\n", "(1/10)", 1, removeMenu),
        badNumber("3\nk\n", keyToRemove, removeMenu),
        badNumber("4\n-\n", valueToRemove, removeMenu),
        framed("0\n", "(1/10)", 1, pageMenu),
        // The last line has no line end; the input then ends.
        item("3\n2 20").prompts(insertPairs).reports("insert (...) completed")
            .shows("(1/10),=>(2/20)", 2).then(pageMenu),
        {"", "\n"},
        {"", mainMenu},
        {"", "\n"},
    });
}

// The pairs end with their line: the choice typed next stays the menu's ("0"
// leaves the page), and a key left without its value there is not stored.
TEST_F(MapPage, PairsEndWithTheirLine) {
    // A trailing space, tab or carriage return before the line break changes nothing: the line
    // still ends the pairs, and the 2 in it is noted as a key without a value.
    for (const char* line : {"1 10 2\n", "1 10 2 \n", "1 10 2\t\r\n"}) {
        SCOPED_TRACE(line);
        expectSession({
            {"", mainMenu},
            framed(enterPage(), "", 0, pageMenu),
            item("3\n" + std::string(line)).prompts(insertPairs).notes(keyWithoutValue)
                .reports("insert (...) completed").shows("(1/10)", 1).then(pageMenu),
            {"0\n", mainMenu},
            {"0\n", ""},
        });
    }
    // A lone key stores nothing, so no report follows the note.
    for (const char* line : {"1\n", "1  \n"}) {
        // Here the refusal ends the step, and the later operator () returning NULL shows that the
        // map is still empty.
        SCOPED_TRACE(line);
        expectSession({
            {"", mainMenu},
            framed(enterPage(), "", 0, pageMenu),
            refused("3\n" + std::string(line), insertPairs, keyWithoutValue, pageMenu),
            item("6\n").reports("operator () returned NULL").shows("", 0).then(pageMenu),
            {"0\n", mainMenu},
            {"0\n", ""},
        });
    }
}

// At a terminal the screen is cleared on entering the page and its
// sub-menus, on leaving them and before each report. Notes about pairs
// refused after others start the report; a refusal without a report keeps
// its note under the prompt.
TEST_F(MapPage, AtATerminalTheScreenClearsBeforeEachReport) {
    // Trace: '3 30 4' stores (3/30) and notes the lone 4, and '5 50 x' stores (5/50) and notes x.
    // '6' alone is refused with no report. removeByVal 20 returns the key 2 and drops its pair.
    expectTerminalSession({
        programStart,
        framed(enterPage(), "", 0, pageMenu),
        item("3\n1 10 2 20\n").prompts(insertPairs).reports("insert (...) completed")
            .shows("(1/10),=>(2/20)", 2).then(pageMenu),
        item("3\n3 30 4\n").prompts(insertPairs).notes(keyWithoutValue)
            .reports("insert (...) completed").shows("(1/10),=>(2/20),(3/30)", 3).then(pageMenu),
        item("3\n5 50 x\n").prompts(insertPairs).notes(notANumber).reports("insert (...) completed")
            .shows("(1/10),=>(2/20),(3/30),(5/50)", 4).then(pageMenu),
        refused("3\n6\n", insertPairs, keyWithoutValue, pageMenu),
        badNumber("4\nq\n", keyToSearch, pageMenu),
        item("4\n3\n").prompts(keyToSearch).reports("find () returned 30")
            .shows("(1/10),(2/20),=>(3/30),(5/50)", 4).then(pageMenu),
        framed("7\n", "(1/10),(2/20),=>(3/30),(5/50)", 4, removeMenu),
        item("4\n20\n").prompts(valueToRemove).reports("removeByVal () returned 2")
            .shows("(1/10),(3/30),(5/50)", 3).then(removeMenu),
        framed("0\n", "(1/10),(3/30),(5/50)", 3, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Ending the input right after the choice, after a lone key, or after a key and a blank stores
// nothing. The prompt is followed by the page menu drawn again, then by the main menu.
TEST_F(MapPage, EndOfInputAtThePromptStoresNothing) {
    for (const char* input : {"3\n", "3\n7", "3\n7 "}) {
        SCOPED_TRACE(input);
        expectSession({
            {"", mainMenu},
            framed(enterPage(), "", 0, pageMenu),
            {input, "\n\n" + insertPairs + pageMenu + "\n"},
            {"", mainMenu},
            {"", "\n"},
        });
    }
}

// A key at the very end of the input is dropped without a note, as any value
// the input ends in; the pair before it stays.
TEST_F(MapPage, EndOfInputAfterAKeyDropsIt) {
    // The (1/10) before the dropped key is reported and printed, and then the menus unwind, each
    // ending with a line break.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        item("3\n1 10 2").prompts(insertPairs).reports("insert (...) completed").shows("(1/10)", 1)
            .then(pageMenu),
        {"", "\n"},
        {"", mainMenu},
        {"", "\n"},
    });
}

}  // namespace
