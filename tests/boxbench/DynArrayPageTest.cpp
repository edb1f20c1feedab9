/*
 * Drives the boxbench program's DynArray page through scripted sessions and checks its whole
 * output step by step. Each expectSession step pairs the text typed with the text expected back: a
 * menu, the prompts of an operation, its report and a print of the array in which "=>" marks the
 * current element, then the menu again. The steps expect the menus and prompts below character for
 * character, so any change to the page's wording must be made here too. The fixture names the page
 * and its menu once for every test, and the tests trace cursor moves, insert positions, removes
 * and input the page refuses.
 */
#include "PageSession.h"

#include <string>
#include <vector>

namespace {

// Digits typed at this menu pick the operation. 5, 6 and 7 open the three sub-menus below, and 0
// returns to the main menu.
const std::string pageMenu =
    "Testing DynArray\n"
    "  1  DynArray (const DynArray&)\n"
    "  2  operator = (const DynArray&)\n"
    "  3  find (...)\n"
    "  4  operator ()\n"
    "  5  insertion operations\n"
    "  6  remove operations\n"
    "  7  Cursor operations\n"
    "  0  Back\n"
    "Choice: ";

// Each choice asks its prompts in a fixed order. 2 and 5 ask first for the number of an object,
// then for the values. 3 and 6 ask only for the values of a new DynArray.
const std::string insertionMenu =
    "Testing DynArray insertion operations\n"
    "  1  prepend (...)\n"
    "  2  prepend (..., const T& where)\n"
    "  3  prepend (const DynArray<T>&)\n"
    "  4  append  (...)\n"
    "  5  append  (..., const T& where)\n"
    "  6  append  (const DynArray<T>&)\n"
    "  0  Back\n"
    "Choice: ";

// Only choice 3 asks a question. The other choices act at once and report what they returned, or
// NULL on an empty array.
const std::string removeMenu =
    "Testing DynArray remove operations\n"
    "  1  removeFirst ()\n"
    "  2  removeLast ()\n"
    "  3  remove (...)\n"
    "  4  removeAll ()\n"
    "  0  Back\n"
    "Choice: ";

// Every choice reports an element or NULL. The tests use this menu to show that the postfix forms
// return the element the cursor left, and the prefix forms return the one it reached.
const std::string cursorMenu =
    "Testing DynArray Cursor operations\n"
    "  1  First ()\n"
    "  2  Last ()\n"
    "  3  Next ()\n"
    "  4  Prev ()\n"
    "  5  ++DynArray\n"
    "  6  DynArray++\n"
    "  7  --DynArray\n"
    "  8  DynArray--\n"
    "  0  Back\n"
    "Choice: ";

// Value prompts accept one or more ints on one line. A token that is not a number ends the list,
// and the values read before it are kept.
const std::string prepend = "Enter 1 or more ints to prepend: ";
const std::string append = "Enter 1 or more ints to append: ";
// This prompt comes before the values. The number is looked up among the element values, and a
// number that no element has puts the values at the end of the array.
const std::string prependTo = "Enter the number of the object to which to prepend: ";
const std::string appendTo = "Enter the number of the object to which to append: ";
const std::string newToPrepend = "Enter 1 or more ints for the new DynArray to prepend: ";
const std::string newToAppend = "Enter 1 or more ints for the new DynArray to append: ";
// A number that no element has makes find report NULL and leaves the mark where it was.
const std::string search = "Enter the number of the object to search: ";
const std::string toRemove = "Enter the number of the object to remove: ";

// The fixture's constructor hands PageSession the page's title and its menu, and every test below
// runs on it.
class DynArrayPage : public boxbench_sessions::PageSession {
protected:
    DynArrayPage() : PageSession("DynArray", pageMenu) {}
};

// Each print of an array whose cursor stands on nothing raises an empty
// array's cursor index by one: after the page's and the sub-menu's entry
// prints it is 2, so the third appended element becomes current.
TEST_F(DynArrayPage, PrintsMoveTheCursorOfAnEmptyArray) {
    // Trace: with the cursor index at 2, appending 5 6 7 marks 7, and later prints no longer move
    // the mark. Object 9 is absent, so prepending 8 and appending 1 2 both go to the end. On
    // re-entry the new array again gets index 2 from its two entry prints, so the single appended
    // 5, at index 0, prints without a mark.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n5 6 7\n").prompts({append}).reports("append (...) completed").shows("5,6,=>7", 3)
            .then(insertionMenu),
        item("2\n9\n8\n").prompts({prependTo, prepend})
            .reports("prepend (..., const T& where) completed").shows("5,6,=>7,8", 4)
            .then(insertionMenu),
        item("5\n9\n1 2\n").prompts({appendTo, append})
            .reports("append (..., const T& where) completed").shows("5,6,=>7,8,1,2", 6)
            .then(insertionMenu),
        framed("0\n", "5,6,=>7,8,1,2", 6, pageMenu),
        {"0\n", mainMenu},
        // Entered again: a new, empty array.
        framed(enterPage(), "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n5\n").prompts({append}).reports("append (...) completed").shows("5", 1)
            .then(insertionMenu),
        framed("0\n", "5", 1, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Trace with the mark on 3 throughout: appending 9 after object 1 gives 1,9,7,8,2,3. A new
// DynArray 4 5 goes first and 6 goes last, each in typed order. prepend (...) puts each value in
// front in turn, so -1 ends up before 0. Appending 10 after object 6 puts it last. The counts are
// the element totals: 3, 5, 6, 8, 9, 11, 12.
TEST_F(DynArrayPage, RelativeAndNewArrayInsertions) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n1 2 3\n").prompts({append}).reports("append (...) completed").shows("1,2,=>3", 3)
            .then(insertionMenu),
        // Both values go before the object 2, in the order typed.
        item("2\n2\n7 8\n").prompts({prependTo, prepend})
            .reports("prepend (..., const T& where) completed").shows("1,7,8,2,=>3", 5)
            .then(insertionMenu),
        item("5\n1\n9\n").prompts({appendTo, append})
            .reports("append (..., const T& where) completed").shows("1,9,7,8,2,=>3", 6)
            .then(insertionMenu),
        item("3\n4 5\n").prompts({newToPrepend}).reports("prepend (const DynArray<T>&) completed")
            .shows("4,5,1,9,7,8,2,=>3", 8).then(insertionMenu),
        item("6\n6\n").prompts({newToAppend}).reports("append (const DynArray<T>&) completed")
            .shows("4,5,1,9,7,8,2,=>3,6", 9).then(insertionMenu),
        item("1\n0 -1\n").prompts({prepend}).reports("prepend (...) completed")
            .shows("-1,0,4,5,1,9,7,8,2,=>3,6", 11).then(insertionMenu),
        // The number and the values may share one line.
        item("5\n6 10\n").prompts({appendTo, append})
            .reports("append (..., const T& where) completed")
            .shows("-1,0,4,5,1,9,7,8,2,=>3,6,10", 12).then(insertionMenu),
        framed("0\n", "-1,0,4,5,1,9,7,8,2,=>3,6,10", 12, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Stores, copies, assigns, removes and leaves: run in the sanitizer build,
// a leaked or twice deleted element fails it.
TEST_F(DynArrayPage, CopyAssignFindRemoveAndLeave) {
    // Trace: find 2 moves the mark to 2, and operator () then returns 2; a failed find leaves the
    // mark in place. removeFirst and removeLast return 1 and 4 and keep the mark on 2. Removing 2,
    // the marked element, leaves 3 unmarked. On the empty array both removeFirst and removeLast
    // return NULL. The last assignment copies a one-element array, and the page is left with that
    // element still stored.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n1 2 3 4\n").prompts({append}).reports("append (...) completed")
            .shows("1,2,=>3,4", 4).then(insertionMenu),
        framed("0\n", "1,2,=>3,4", 4, pageMenu),
        twoPrints("1\n", "DynArray (const DynArray&)", "1,2,=>3,4", 4),
        twoPrints("2\n", "operator = (const DynArray&)", "1,2,=>3,4", 4),
        item("3\n2\n").prompts({search}).reports("find () returned 2").shows("1,=>2,3,4", 4)
            .then(pageMenu),
        item("3\n9\n").prompts({search}).reports("find () returned NULL").shows("1,=>2,3,4", 4)
            .then(pageMenu),
        item("4\n").reports("operator () returned 2").shows("1,=>2,3,4", 4).then(pageMenu),
        framed("6\n", "1,=>2,3,4", 4, removeMenu),
        item("1\n").reports("removeFirst () returned 1").shows("=>2,3,4", 3).then(removeMenu),
        item("2\n").reports("removeLast () returned 4").shows("=>2,3", 2).then(removeMenu),
        item("3\n2\n").prompts({toRemove}).reports("remove (...) returned 2").shows("3", 1)
            .then(removeMenu),
        item("3\n9\n").prompts({toRemove}).reports("remove (...) returned NULL").shows("3", 1)
            .then(removeMenu),
        item("4\n").reports("removeAll () completed").shows("", 0).then(removeMenu),
        item("1\n").reports("removeFirst () returned NULL").shows("", 0).then(removeMenu),
        item("2\n").reports("removeLast () returned NULL").shows("", 0).then(removeMenu),
        framed("0\n", "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n5\n").prompts({append}).reports("append (...) completed").shows("5", 1)
            .then(insertionMenu),
        framed("0\n", "5", 1, pageMenu),
        twoPrints("2\n", "operator = (const DynArray&)", "5", 1),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// On the empty array every move and operator () report NULL. After those moves and prints, the
// cursor stands on none of the appended 1,2,3. From 1, DynArray++ returns 1 and marks 2; from 3,
// DynArray-- returns 3 and marks 2. Moving past either end drops the mark. Any move made while off
// the array returns NULL and stays off, so operator () returns NULL at the end.
TEST_F(DynArrayPage, CursorOperations) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        item("4\n").reports("operator () returned NULL").shows("", 0).then(pageMenu),
        framed("7\n", "", 0, cursorMenu),
        item("8\n").reports("DynArray-- returned NULL").shows("", 0).then(cursorMenu),
        item("3\n").reports("Next () returned NULL").shows("", 0).then(cursorMenu),
        framed("0\n", "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n1 2 3\n").prompts({append}).reports("append (...) completed").shows("1,2,3", 3)
            .then(insertionMenu),
        framed("0\n", "1,2,3", 3, pageMenu),
        framed("7\n", "1,2,3", 3, cursorMenu),
        item("1\n").reports("First () returned 1").shows("=>1,2,3", 3).then(cursorMenu),
        // Back from the first element: off the array, and Prev stays off.
        item("4\n").reports("Prev () returned NULL").shows("1,2,3", 3).then(cursorMenu),
        item("4\n").reports("Prev () returned NULL").shows("1,2,3", 3).then(cursorMenu),
        item("2\n").reports("Last () returned 3").shows("1,2,=>3", 3).then(cursorMenu),
        item("3\n").reports("Next () returned NULL").shows("1,2,3", 3).then(cursorMenu),
        item("5\n").reports("++DynArray returned NULL").shows("1,2,3", 3).then(cursorMenu),
        item("8\n").reports("DynArray-- returned NULL").shows("1,2,3", 3).then(cursorMenu),
        item("1\n").reports("First () returned 1").shows("=>1,2,3", 3).then(cursorMenu),
        item("6\n").reports("DynArray++ returned 1").shows("1,=>2,3", 3).then(cursorMenu),
        item("7\n").reports("--DynArray returned 1").shows("=>1,2,3", 3).then(cursorMenu),
        item("8\n").reports("DynArray-- returned 1").shows("1,2,3", 3).then(cursorMenu),
        item("2\n").reports("Last () returned 3").shows("1,2,=>3", 3).then(cursorMenu),
        item("8\n").reports("DynArray-- returned 3").shows("1,=>2,3", 3).then(cursorMenu),
        item("5\n").reports("++DynArray returned 3").shows("1,2,=>3", 3).then(cursorMenu),
        item("6\n").reports("DynArray++ returned 3").shows("1,2,3", 3).then(cursorMenu),
        framed("0\n", "1,2,3", 3, pageMenu),
        item("4\n").reports("operator () returned NULL").shows("1,2,3", 3).then(pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// After the refused search, the refused number and the refused new-array input, the array is
// unchanged, as its final print 7,=>5 shows. The 6 after x and anything after y are not stored.
TEST_F(DynArrayPage, InputThatIsNotANumber) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        badNumber("3\nabc\n", search, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        // The values before the bad one stay stored.
        item("4\n5 x 6\n").prompts(append).notes(notANumber).reports("append (...) completed")
            .shows("5", 1).then(insertionMenu),
        // With the cursor on nothing, the look-up leaves it on the object 5.
        item("2\n5\n7 y\n").prompts({prependTo, prepend}).notes(notANumber)
            .reports("prepend (..., const T& where) completed").shows("7,=>5", 2)
            .then(insertionMenu),
        badNumber("2\nz\n", prependTo, insertionMenu),
        badNumber("6\n?\n", newToAppend, insertionMenu),
        framed("0\n", "7,=>5", 2, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// At a terminal the screen is cleared on entering and leaving a sub-menu and
// before each report, once per item however many prompts it has. The note
// about a value refused after others starts the report.
TEST_F(DynArrayPage, AtATerminalTheScreenClearsBeforeEachReport) {
    // Trace: object 5 exists, so 1 goes right after it, and 1 is kept although the y after it is
    // refused with a note. The refused number z changes nothing, and the new array 2 3 is appended
    // after 8. The mark stays on 7 throughout.
    expectTerminalSession({
        programStart,
        framed(enterPage(), "", 0, pageMenu),
        framed("5\n", "", 0, insertionMenu),
        item("4\n5 6 7\n").prompts({append}).reports("append (...) completed").shows("5,6,=>7", 3)
            .then(insertionMenu),
        item("2\n9\n8\n").prompts({prependTo, prepend})
            .reports("prepend (..., const T& where) completed").shows("5,6,=>7,8", 4)
            .then(insertionMenu),
        item("5\n5\n1 y\n").prompts({appendTo, append}).notes(notANumber)
            .reports("append (..., const T& where) completed").shows("5,1,6,=>7,8", 5)
            .then(insertionMenu),
        badNumber("5\nz\n", appendTo, insertionMenu),
        item("6\n2 3\n").prompts({newToAppend}).reports("append (const DynArray<T>&) completed")
            .shows("5,1,6,=>7,8,2,3", 7).then(insertionMenu),
        framed("0\n", "5,1,6,=>7,8,2,3", 7, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Ends the input at each prompt of the insertion sub-menu and checks that the array is still empty
// when the page prints it on the way out.
TEST_F(DynArrayPage, EndOfInputAtAPromptStoresNothing) {
    struct Case {
        // This label is passed to SCOPED_TRACE, so a failing case names itself.
        const char* name;
        std::string input;  // after entering the insertion sub-menu
        // The expected output for the input: each prompt that was asked, each preceded by two line
        // breaks.
        std::string prompts;
    };
    // The cases stop before the values, before the object's number, after the number but before
    // its values, and before a new array's values.
    const std::vector<Case> cases = {
        {"prepend", "1\n", "\n\n" + prepend},
        {"number of the object", "5\n", "\n\n" + appendTo},
        {"values after the number", "2\n4\n", "\n\n" + prependTo + "\n\n" + prepend},
        {"new DynArray", "3\n", "\n\n" + newToPrepend},
    };
    // Each case gets its own expectSession run.
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure message reported inside this iteration.
        SCOPED_TRACE(c.name);
        // After the end of input, the sub-menu, the page and the main menu are each left in turn,
        // and each ends with a line break. The print("", 0) of the page shows that nothing was
        // stored.
        expectSession({
            {"", mainMenu},
            framed(enterPage(), "", 0, pageMenu),
            framed("5\n", "", 0, insertionMenu),
            {c.input, c.prompts + insertionMenu + "\n"},
            {"", "\n\n\n" + print("", 0) + pageMenu + "\n"},
            {"", mainMenu},
            {"", "\n"},
        });
    }
}

}  // namespace
