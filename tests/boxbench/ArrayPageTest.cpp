/*
 * Drives the Array page of boxbench through PageSession: each step gives the typed input and what
 * the console must answer. That answer is the page's prompt, a report line, and the print of the
 * Array with its element count. The tests cover storing into the first empty slot and growing when
 * full. They also cover remove and operator [] by index, find by value, copy and assignment, and
 * indices out of range or out of reach. Other cases are text where a number is expected, the
 * terminal's screen clearing, and end of input at a prompt. Each session ends by backing out to
 * the main menu and leaving it.
 */
#include "PageSession.h"

#include <string>
#include <utility>

namespace {

// Must match the page's menu text exactly. It is compared against the output after each step that
// returns to the page.
const std::string menu =
    "Testing Array\n"
    "  1  Array (const Array&)\n"
    "  2  operator = (const Array&)\n"
    "  3  store objects\n"
    "  4  remove (...)\n"
    "  5  removeAll ()\n"
    "  6  operator [] (...)\n"
    "  7  find (...)\n"
    "  0  Back\n"
    "Choice: ";

const std::string store = "Enter 1 or more ints to store into the Array: ";
const std::string removeAt = "Enter the index of the object to remove: ";
const std::string retrieve = "Enter the index of the object to retrieve: ";
const std::string find = "Enter the number of the object to find: ";

class ArrayPage : public boxbench_sessions::PageSession {
protected:
    // The page name and menu let PageSession enter the page from the main menu and expect this
    // menu after each item.
    ArrayPage() : PageSession("Array", menu) {}
};

TEST_F(ArrayPage, StoreCopyAssignRemoveAndLeave) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("3\n5 6 7\n").prompts(store).reports("storing completed").shows("5,6,7", 3),
        item("4\n0\n").prompts(removeAt).reports("remove (...) returned 5").shows("NULL,6,7", 2),
        item("7\n7\n").prompts(find).reports("find (...) returned 2").shows("NULL,6,7", 2),
        item("7\n9\n").prompts(find).reports("find (...) returned -1").shows("NULL,6,7", 2),
        item("3\n8\n").prompts(store).reports("storing completed").shows("8,6,7", 3),
        twoPrints("1\n", "Array (const Array&)", "8,6,7", 3),
        twoPrints("2\n", "operator = (const Array&)", "8,6,7", 3),
        item("4\n1\n").prompts(removeAt).reports("remove (...) returned 6").shows("8,NULL,7", 2),
        item("6\n2\n").prompts(retrieve).reports("operator [] (...) returned 7")
            .shows("8,NULL,7", 2),
        item("6\n20\n").prompts(retrieve).reports("operator [] (...) returned NULL")
            .shows("8,NULL,7", 2),
        item("4\n20\n").prompts(removeAt).reports("remove (...) returned NULL")
            .shows("8,NULL,7", 2),
        item("4\n4000000000\n").prompts(removeAt).reports("remove (...) returned NULL")
            .shows("8,NULL,7", 2),
        item("5\n").reports("removeAll () completed").shows("", 0),
        item("4\n0\n").prompts(removeAt).reports("remove (...) returned NULL").shows("", 0),
        item("3\n1 2 3 4 5 6 7 8 9 10 11 12\n").prompts(store).reports("storing completed")
            .shows("1,2,3,4,5,6,7,8,9,10,11,12", 12),
        item("4\n11\n").prompts(removeAt).reports("remove (...) returned 12")
            .shows("1,2,3,4,5,6,7,8,9,10,11", 11),
        item("7\n11\n").prompts(find).reports("find (...) returned 10")
            .shows("1,2,3,4,5,6,7,8,9,10,11", 11),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(ArrayPage, StoreFillsTheFirstEmptySlotAndGrowsWhenFull) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("3\n1 2 3 4 5 6 7 8 9 10 11 12\n").prompts(store).reports("storing completed")
            .shows("1,2,3,4,5,6,7,8,9,10,11,12", 12),
        item("3\n13\n").prompts(store).reports("storing completed")
            .shows("1,2,3,4,5,6,7,8,9,10,11,12,13", 13),
        item("4\n5\n").prompts(removeAt).reports("remove (...) returned 6")
            .shows("1,2,3,4,5,NULL,7,8,9,10,11,12,13", 12),
        item("4\n12\n").prompts(removeAt).reports("remove (...) returned 13")
            .shows("1,2,3,4,5,NULL,7,8,9,10,11,12", 11),
        item("3\n14 15\n").prompts(store).reports("storing completed")
            .shows("1,2,3,4,5,14,7,8,9,10,11,12,15", 13),
        item("6\n13\n").prompts(retrieve).reports("operator [] (...) returned NULL")
            .shows("1,2,3,4,5,14,7,8,9,10,11,12,15", 13),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(ArrayPage, IndexBeyondReachAndBadInputKeepTheConsoleGoing) {
    // The largest valid index, which the Array cannot reach by growing.
    const std::string failed = "operator [] (...) failed: the Array cannot grow to index 4294967295";
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0),
        item("3\n4\n").prompts(store).reports("storing completed").shows("4", 1),
        item("6\n4294967295\n").prompts(retrieve).reports(failed).shows("4", 1),
        // Tables beyond 512 MiB are refused before Linux would hand them out
        // unbacked (found by the soak test: 2147483648 ran out of time).
        item("6\n2147483648\n").prompts(retrieve)
            .reports("operator [] (...) failed: the Array cannot grow to index 2147483648")
            .shows("4", 1),
        item("6\n67108864\n").prompts(retrieve)
            .reports("operator [] (...) failed: the Array cannot grow to index 67108864")
            .shows("4", 1),
        item("4\n4294967295\n").prompts(removeAt).reports("remove (...) returned NULL")
            .shows("4", 1),
        // Values before the bad one stay stored.
        item("3\n5 x 6\n").prompts(store).notes(notANumber).reports("storing completed")
            .shows("4,5", 2),
        badNumber("3\nx 6\n", store),
        refused("4\n-1\n", removeAt, notAnIndex, menu),
        badNumber("6\nfirst\n", retrieve),
        badNumber("7\nseven\n", find),
        twoPrints("1\n", "Array (const Array&)", "4,5", 2),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// An index runs from 0 to 4294967295 (a sign is allowed, "-0" is 0); a
// number outside is no valid index, and text no number. Either way the rest
// of the line goes, and the next line is the menu's again.
TEST_F(ArrayPage, IndicesOutsideTheRangeAreRefusedAsSuch) {
    // The typed text of an index, and the note the console must print for it.
    struct Case {
        const char* typed;
        std::string note;
    };
    // Numbers that overflow the index range, signed or not, count as no valid index. A sign with
    // no digits right after it, or letters, count as no number. The trailing " 3" checks that the
    // rest of the line is thrown away and not read as a menu choice.
    const Case cases[] = {
        {"-1", notAnIndex}, {"-4294967295 3", notAnIndex}, {"4294967296", notAnIndex},
        {"99999999999999999999", notAnIndex}, {"-99999999999999999999", notAnIndex},
        {"-", notANumber}, {"+x", notANumber}, {"- 1", notANumber}, {"x1", notANumber},
    };
    for (const Case& c : cases) {
        // Each case is tried at both index prompts, remove (...) and operator [] (...).
        for (const auto& [choice, prompt] : {std::pair{"4\n", removeAt}, std::pair{"6\n", retrieve}}) {
            SCOPED_TRACE(std::string(choice) + c.typed);
            expectSession({
                {"", mainMenu},
                framed(enterPage(), "", 0),
                item("3\n4\n").prompts(store).reports("storing completed").shows("4", 1),
                refused(choice + std::string(c.typed) + "\n", prompt, c.note, menu),
                item("6\n+0\n").prompts(retrieve).reports("operator [] (...) returned 4")
                    .shows("4", 1),
                item("4\n-0\n").prompts(removeAt).reports("remove (...) returned 4").shows("", 0),
                {"0\n", mainMenu},
                {"0\n", ""},
            });
        }
    }
}

// At a terminal the screen is cleared on entering the page and before each
// report, also before a failure's; a prompt refused without a report leaves
// its note under the prompt, and a note about a value refused after others
// starts the report.
TEST_F(ArrayPage, AtATerminalTheScreenClearsBeforeEachReport) {
    // Unlike expectSession, this session expects the terminal form of the output, with its screen
    // clearing, starting from the program's first output.
    expectTerminalSession({
        programStart,
        framed(enterPage(), "", 0),
        item("3\n4 x\n").prompts(store).notes(notANumber).reports("storing completed")
            .shows("4", 1),
        refused("6\n-1\n", retrieve, notAnIndex, menu),
        item("6\n20\n").prompts(retrieve).reports("operator [] (...) returned NULL").shows("4", 1),
        item("6\n4294967295\n").prompts(retrieve)
            .reports("operator [] (...) failed: the Array cannot grow to index 4294967295")
            .shows("4", 1),
        item("7\n4\n").prompts(find).reports("find (...) returned 0").shows("4", 1),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

TEST_F(ArrayPage, EndOfInputAtAPromptStoresNothingAndEndsNormally) {
    // The typed input that ends at a prompt, and that prompt's text.
    struct Case {
        const char* input;
        std::string prompt;
    };
    // No report: the page's menu follows the prompt, then every menu ends.
    for (const Case& c : {Case{"3\n", store}, Case{"3\n   ", store}, Case{"4\n", removeAt},
                          Case{"6\n", retrieve}, Case{"7\n", find}})
        expectEndOfInput(c.input, c.prompt + menu + "\n");
}

}  // namespace
