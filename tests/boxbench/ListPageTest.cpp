/*
 * Drives the boxbench List page, whose current element is held by an LCursor, and checks the
 * output of scripted sessions step by step. Appending does not set the mark in the prints; it
 * moves only through the cursor menus, a removal at or of the marked element, and removeAll ().
 * The tests trace where prepends and appends land relative to the cursor, to a typed number and to
 * the list ends. They also check what each remove returns, how copies and assignments of the list
 * and of cursors behave, and how refused input and end of input unwind the menus.
 */
#include "PageSession.h"

#include <string>

namespace {

// Choices 6 to 9 open the sub-menus below, and 0 returns to the main menu. Choices 3 and 4 report
// the first and last elements without moving the mark.
const std::string pageMenu =
    "Testing List\n"
    "  1  List (const List&)\n"
    "  2  operator = (const List&)\n"
    "  3  First ()\n"
    "  4  Last ()\n"
    "  5  find (...)\n"
    "  6  insertion operations\n"
    "  7  remove operations\n"
    "  8  LCursor basic operations\n"
    "  9  LCursor move operations\n"
    "  0  Back\n"
    "Choice: ";
// Choices 2 and 6 ask for an object's number, then for values. Choices 3 and 7 insert at the
// cursor. Choices 4 and 8 read the values of a new list.
const std::string insertMenu =
    "Testing List insertion operations\n"
    "  1  prepend (...)\n"
    "  2  prepend (..., const T& where)\n"
    "  3  prepend (..., const LCursor<T>&)\n"
    "  4  prepend (const List<T>&)\n"
    "  5  append  (...)\n"
    "  6  append  (..., const T& where)\n"
    "  7  append  (..., const LCursor<T>&)\n"
    "  8  append  (const List<T>&)\n"
    "  0  Back\n"
    "Choice: ";
// Choice 4 removes the element at the cursor and returns it, or returns NULL when the cursor is on
// nothing. The mark then moves to the next element.
const std::string removeMenu =
    "Testing List remove operations\n"
    "  1  removeFirst ()\n"
    "  2  removeLast ()\n"
    "  3  remove (...)\n"
    "  4  remove (const LCursor<T>&)\n"
    "  5  removeAll ()\n"
    "  0  Back\n"
    "Choice: ";
// The reports say whether the cursor made by a copy or an assignment points to an object, and
// which object. operator void* () and operator ! () report the page cursor's own state.
const std::string basicMenu =
    "Testing List LCursor basic operations\n"
    "  1  LCursor (const LCursor&)\n"
    "  2  operator = (const LCursor&)\n"
    "  3  operator = (const List&)\n"
    "  4  operator void* ()\n"
    "  5  operator ! ()\n"
    "  0  Back\n"
    "Choice: ";
// These are the same moves as on the DynArray cursor menu, applied to the page's LCursor.
const std::string moveMenu =
    "Testing List LCursor move operations\n"
    "  1  First ()\n"
    "  2  Last ()\n"
    "  3  Next ()\n"
    "  4  Prev ()\n"
    "  5  ++LCursor\n"
    "  6  LCursor++\n"
    "  7  --LCursor\n"
    "  8  LCursor--\n"
    "  0  Back\n"
    "Choice: ";

const std::string prepend = "Enter 1 or more ints to prepend: ";
const std::string append = "Enter 1 or more ints to append: ";
// A number that no element has inserts as if the cursor pointed at nothing: prepend puts the
// values at the end, and append puts them at the front.
const std::string prependWhere = "Enter the number of the object to which to prepend: ";
const std::string appendWhere = "Enter the number of the object to which to append: ";
// Values given here go before (prepend) or after (append) the element under the cursor.
const std::string prependCursor = "Enter 1 or more ints to prepend to LCursor: ";
const std::string appendCursor = "Enter 1 or more ints to append to LCursor: ";
const std::string prependList = "Enter 1 or more ints for the new list to prepend: ";
const std::string appendList = "Enter 1 or more ints for the new list to append: ";
const std::string search = "Enter the number of the object to search: ";
// Removes the first element that holds the number. A number that no element has returns NULL.
const std::string remove = "Enter the number of the object to remove: ";

// The bodies of the prints carry the "=>" of theCursor.
class ListPage : public boxbench_sessions::PageSession {
protected:
    // Passes the page's title and its menu to PageSession.
    ListPage() : PageSession("List", pageMenu) {}
};

// Runs in the sanitizer build too, where a leaked or twice deleted element
// fails it: elements removed and printed, dropped by removeAll (), shared
// by the copies, and left in the list when the page ends.
TEST_F(ListPage, StoreCopyAssignRemoveAndLeave) {
    // Trace: after appending 4 5 6 the cursor is on nothing. First then Next mark 5, and removing
    // at the cursor returns 5 and marks 6. First, Last and find on the page menu return 4, 6 and 6
    // without moving the mark. A new list 7 8 goes last and 1 2 goes first, each in typed order,
    // while prepend (...) puts 3 first. Removing 4, the marked element, marks 7. After removeAll,
    // prepending 4 5 6 gives 6,5,4, and the page is left holding them; on re-entry it starts
    // empty.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        item("3\n").reports("First () returned NULL").shows("", 0).then(pageMenu),
        framed("7\n", "", 0, removeMenu),
        item("1\n").reports("removeFirst () returned NULL").shows("", 0).then(removeMenu),
        item("4\n").reports("remove (const LCursor<T>&) returned NULL").shows("", 0)
            .then(removeMenu),
        framed("0\n", "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("5\n4 5 6\n").prompts({append}).reports("append (...) completed").shows("4,5,6", 3)
            .then(insertMenu),
        framed("0\n", "4,5,6", 3, pageMenu),
        framed("9\n", "4,5,6", 3, moveMenu),
        item("1\n").reports("First () returned 4").shows("=>4,5,6", 3).then(moveMenu),
        item("3\n").reports("Next () returned 5").shows("4,=>5,6", 3).then(moveMenu),
        framed("0\n", "4,=>5,6", 3, pageMenu),
        framed("7\n", "4,=>5,6", 3, removeMenu),
        item("4\n").reports("remove (const LCursor<T>&) returned 5").shows("4,=>6", 2)
            .then(removeMenu),
        framed("0\n", "4,=>6", 2, pageMenu),
        framed("9\n", "4,=>6", 2, moveMenu),
        item("4\n").reports("Prev () returned 4").shows("=>4,6", 2).then(moveMenu),
        framed("0\n", "=>4,6", 2, pageMenu),
        twoPrints("1\n", "List (const List&)", "=>4,6", 2),
        twoPrints("2\n", "operator = (const List&)", "=>4,6", 2),
        item("3\n").reports("First () returned 4").shows("=>4,6", 2).then(pageMenu),
        item("4\n").reports("Last () returned 6").shows("=>4,6", 2).then(pageMenu),
        item("5\n6\n").prompts({search}).reports("find () returned 6").shows("=>4,6", 2)
            .then(pageMenu),
        item("5\n9\n").prompts({search}).reports("find () returned NULL").shows("=>4,6", 2)
            .then(pageMenu),
        framed("6\n", "=>4,6", 2, insertMenu),
        item("8\n7 8\n").prompts({appendList}).reports("append (const List<T>&) completed")
            .shows("=>4,6,7,8", 4).then(insertMenu),
        item("4\n1 2\n").prompts({prependList}).reports("prepend (const List<T>&) completed")
            .shows("1,2,=>4,6,7,8", 6).then(insertMenu),
        item("1\n3\n").prompts({prepend}).reports("prepend (...) completed")
            .shows("3,1,2,=>4,6,7,8", 7).then(insertMenu),
        framed("0\n", "3,1,2,=>4,6,7,8", 7, pageMenu),
        framed("7\n", "3,1,2,=>4,6,7,8", 7, removeMenu),
        item("1\n").reports("removeFirst () returned 3").shows("1,2,=>4,6,7,8", 6).then(removeMenu),
        item("2\n").reports("removeLast () returned 8").shows("1,2,=>4,6,7", 5).then(removeMenu),
        item("3\n6\n").prompts({remove}).reports("remove (...) returned 6").shows("1,2,=>4,7", 4)
            .then(removeMenu),
        item("3\n9\n").prompts({remove}).reports("remove (...) returned NULL").shows("1,2,=>4,7", 4)
            .then(removeMenu),
        item("3\n4\n").prompts({remove}).reports("remove (...) returned 4").shows("1,2,=>7", 3)
            .then(removeMenu),
        item("5\n").reports("removeAll () completed").shows("", 0).then(removeMenu),
        framed("0\n", "", 0, pageMenu),
        framed("9\n", "", 0, moveMenu),
        item("3\n").reports("Next () returned NULL").shows("", 0).then(moveMenu),
        framed("0\n", "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("1\n4 5 6\n").prompts({prepend}).reports("prepend (...) completed").shows("6,5,4", 3)
            .then(insertMenu),
        framed("0\n", "6,5,4", 3, pageMenu),
        framed("9\n", "6,5,4", 3, moveMenu),
        // Cleared by removeAll (), the cursor points at nothing until First ().
        item("3\n").reports("Next () returned NULL").shows("6,5,4", 3).then(moveMenu),
        item("1\n").reports("First () returned 6").shows("=>6,5,4", 3).then(moveMenu),
        framed("0\n", "=>6,5,4", 3, pageMenu),
        {"0\n", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Trace with the cursor on nothing: append 4 5 puts each value in front in turn, giving 5,4,1,2,3.
// Last then LCursor-- returns 3 and marks 2. With the mark on 2, prepending 6 7 places them before
// 2 in typed order. Appending 8 9 places each value right after 2, so the later one, 9, comes
// first.
TEST_F(ListPage, InsertionsRelativeToTheCursor) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        // The cursor points at nothing: prepend goes last, append first.
        item("3\n1\n").prompts({prependCursor})
            .reports("prepend (..., const LCursor<T>&) completed").shows("1", 1).then(insertMenu),
        item("3\n2 3\n").prompts({prependCursor})
            .reports("prepend (..., const LCursor<T>&) completed").shows("1,2,3", 3)
            .then(insertMenu),
        item("7\n4 5\n").prompts({appendCursor})
            .reports("append (..., const LCursor<T>&) completed").shows("5,4,1,2,3", 5)
            .then(insertMenu),
        framed("0\n", "5,4,1,2,3", 5, pageMenu),
        framed("9\n", "5,4,1,2,3", 5, moveMenu),
        item("2\n").reports("Last () returned 3").shows("5,4,1,2,=>3", 5).then(moveMenu),
        item("8\n").reports("LCursor-- returned 3").shows("5,4,1,=>2,3", 5).then(moveMenu),
        framed("0\n", "5,4,1,=>2,3", 5, pageMenu),
        framed("6\n", "5,4,1,=>2,3", 5, insertMenu),
        item("3\n6 7\n").prompts({prependCursor})
            .reports("prepend (..., const LCursor<T>&) completed").shows("5,4,1,6,7,=>2,3", 7)
            .then(insertMenu),
        item("7\n8 9\n").prompts({appendCursor})
            .reports("append (..., const LCursor<T>&) completed").shows("5,4,1,6,7,=>2,9,8,3", 9)
            .then(insertMenu),
        framed("0\n", "5,4,1,6,7,=>2,9,8,3", 9, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// The values come from the line typed after the second prompt; a number no
// element has names the page's own int, which the list treats as absent.
TEST_F(ListPage, InsertionsRelativeToANumber) {
    // Trace: prepending at 5 puts 1 2 before it in order. Appending at 5 puts 7 and then 8
    // directly after it, giving 5,8,7. The absent 9 sends 3 to the end, and sends 0 and then -1
    // each to the front. No step moves the cursor, so no print is marked, and find -1 returns the
    // value that is now first.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("5\n4 5 6\n").prompts({append}).reports("append (...) completed").shows("4,5,6", 3)
            .then(insertMenu),
        item("2\n5\n1 2\n").prompts({prependWhere, prepend})
            .reports("prepend (..., const T& where) completed").shows("4,1,2,5,6", 5)
            .then(insertMenu),
        item("6\n5\n7 8\n").prompts({appendWhere, append})
            .reports("append (..., const T& where) completed").shows("4,1,2,5,8,7,6", 7)
            .then(insertMenu),
        item("2\n9\n3\n").prompts({prependWhere, prepend})
            .reports("prepend (..., const T& where) completed").shows("4,1,2,5,8,7,6,3", 8)
            .then(insertMenu),
        item("6\n9\n0 -1\n").prompts({appendWhere, append})
            .reports("append (..., const T& where) completed").shows("-1,0,4,1,2,5,8,7,6,3", 10)
            .then(insertMenu),
        framed("0\n", "-1,0,4,1,2,5,8,7,6,3", 10, pageMenu),
        item("5\n-1\n").prompts({search}).reports("find () returned -1")
            .shows("-1,0,4,1,2,5,8,7,6,3", 10).then(pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Two elements hold 5: a typed 5 names the front one. theCursor marks the
// back one, so removing the wrong one would move the mark.
TEST_F(ListPage, ANumberNamesTheFirstElementWithThatValue) {
    // Trace: 9 goes before the front 5, and 8 goes right after it. remove 5 takes that front
    // element and leaves the mark on the last element.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("5\n5 1 5\n").prompts({append}).reports("append (...) completed").shows("5,1,5", 3)
            .then(insertMenu),
        framed("0\n", "5,1,5", 3, pageMenu),
        framed("9\n", "5,1,5", 3, moveMenu),
        item("2\n").reports("Last () returned 5").shows("5,1,=>5", 3).then(moveMenu),
        framed("0\n", "5,1,=>5", 3, pageMenu),
        framed("6\n", "5,1,=>5", 3, insertMenu),
        item("2\n5\n9\n").prompts({prependWhere, prepend})
            .reports("prepend (..., const T& where) completed").shows("9,5,1,=>5", 4)
            .then(insertMenu),
        item("6\n5\n8\n").prompts({appendWhere, append})
            .reports("append (..., const T& where) completed").shows("9,5,8,1,=>5", 5)
            .then(insertMenu),
        framed("0\n", "9,5,8,1,=>5", 5, pageMenu),
        framed("7\n", "9,5,8,1,=>5", 5, removeMenu),
        item("3\n5\n").prompts({remove}).reports("remove (...) returned 5").shows("9,8,1,=>5", 4)
            .then(removeMenu),
        framed("0\n", "9,8,1,=>5", 4, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// On the empty list the cursor converts to NULL, ! returns 1, and copies of the cursor point to
// nothing. With 4,5,6, moves past the end return NULL, drop the mark and stay off. LCursor++
// returns the element it left (4), and ++LCursor returns the one it reached (6). With the mark on
// 5, copying or assigning the cursor gives a cursor on 5. Assigning the list gives a cursor on the
// first element, 4, and the page's mark stays on 5.
TEST_F(ListPage, CursorBasicsAndMoves) {
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        framed("8\n", "", 0, basicMenu),
        item("4\n").reports("operator void* () returned NULL").shows("", 0).then(basicMenu),
        item("5\n").reports("operator ! () returned 1").shows("", 0).then(basicMenu),
        item("1\n")
            .reports("LCursor (const LCursor&) returned an LCursor not pointing to any object")
            .shows("", 0).then(basicMenu),
        item("3\n")
            .reports("operator = (const List&) returned an LCursor not pointing to any object")
            .shows("", 0).then(basicMenu),
        framed("0\n", "", 0, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("5\n4 5 6\n").prompts({append}).reports("append (...) completed").shows("4,5,6", 3)
            .then(insertMenu),
        framed("0\n", "4,5,6", 3, pageMenu),
        framed("9\n", "4,5,6", 3, moveMenu),
        item("2\n").reports("Last () returned 6").shows("4,5,=>6", 3).then(moveMenu),
        item("5\n").reports("++LCursor returned NULL").shows("4,5,6", 3).then(moveMenu),
        item("8\n").reports("LCursor-- returned NULL").shows("4,5,6", 3).then(moveMenu),
        item("4\n").reports("Prev () returned NULL").shows("4,5,6", 3).then(moveMenu),
        item("1\n").reports("First () returned 4").shows("=>4,5,6", 3).then(moveMenu),
        item("6\n").reports("LCursor++ returned 4").shows("4,=>5,6", 3).then(moveMenu),
        item("5\n").reports("++LCursor returned 6").shows("4,5,=>6", 3).then(moveMenu),
        item("7\n").reports("--LCursor returned 5").shows("4,=>5,6", 3).then(moveMenu),
        framed("0\n", "4,=>5,6", 3, pageMenu),
        framed("8\n", "4,=>5,6", 3, basicMenu),
        item("4\n").reports("operator void* () returned not NULL").shows("4,=>5,6", 3)
            .then(basicMenu),
        item("5\n").reports("operator ! () returned 0").shows("4,=>5,6", 3).then(basicMenu),
        item("1\n").reports("LCursor (const LCursor&) returned an LCursor pointing to object 5")
            .shows("4,=>5,6", 3).then(basicMenu),
        item("2\n").reports("operator = (const LCursor&) returned an LCursor pointing to object 5")
            .shows("4,=>5,6", 3).then(basicMenu),
        item("3\n").reports("operator = (const List&) returned an LCursor pointing to object 4")
            .shows("4,=>5,6", 3).then(basicMenu),
        framed("0\n", "4,=>5,6", 3, pageMenu),
        framed("9\n", "4,=>5,6", 3, moveMenu),
        item("3\n").reports("Next () returned 6").shows("4,5,=>6", 3).then(moveMenu),
        item("3\n").reports("Next () returned NULL").shows("4,5,6", 3).then(moveMenu),
        item("3\n").reports("Next () returned NULL").shows("4,5,6", 3).then(moveMenu),
        framed("0\n", "4,5,6", 3, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// Input that is not a number stores what was read before it and applies
// nothing with an unread value; the menus go on.
TEST_F(ListPage, InputThatIsNotANumber) {
    // Trace: '1 x 2' keeps 1, and '2 y' after object 1 keeps 2. 'z 3' stores nothing of the new
    // list because the bad value comes first, so the 3 after it is not stored.
    expectSession({
        {"", mainMenu},
        framed(enterPage(), "", 0, pageMenu),
        badNumber("5\nx\n", search, pageMenu),
        framed("6\n", "", 0, insertMenu),
        item("5\n1 x 2\n").prompts(append).notes(notANumber).reports("append (...) completed")
            .shows("1", 1).then(insertMenu),
        badNumber("2\nx\n", prependWhere, insertMenu),
        item("6\n1\n2 y\n").prompts({appendWhere, append}).notes(notANumber)
            .reports("append (..., const T& where) completed").shows("1,2", 2).then(insertMenu),
        badNumber("4\nz 3\n", prependList, insertMenu),
        framed("0\n", "1,2", 2, pageMenu),
        framed("7\n", "1,2", 2, removeMenu),
        badNumber("3\n?\n", remove, removeMenu),
        framed("0\n", "1,2", 2, pageMenu),
        {"0\n", mainMenu},
        {"0\n", ""},
    });
}

// End of input at any prompt stores nothing, reports nothing and ends the
// program normally, unwinding the sub-menu, the page and the main menu.
TEST_F(ListPage, EndOfInputAtAPrompt) {
    struct Case {
        // Typed after the main menu: the page choice, any sub-menu choice and answers. It stops
        // before the last prompt's answer.
        std::string input;
        // The prompts expected for that input, each preceded by two line breaks.
        std::string prompts;
        // The menu whose prompt was cut off; it is drawn again before it is left.
        std::string menu;
    };
    // There is one case for each kind of prompt: the search, the values of a prepend, an object's
    // number, the values after a number, a new list's values and the number to remove.
    const Case cases[] = {
        {"5\n", "\n\n" + search, pageMenu},
        {"6\n1\n", "\n\n" + prepend, insertMenu},
        {"6\n2\n", "\n\n" + prependWhere, insertMenu},
        {"6\n6\n4\n", "\n\n" + appendWhere + "\n\n" + append, insertMenu},
        {"6\n8\n", "\n\n" + appendList, insertMenu},
        {"7\n3\n", "\n\n" + remove, removeMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The drawing left at the end of input: the sub-menu's, then the
        // page's (framed by the print), then the main menu's.
        const std::string tail = c.prompts + c.menu + "\n";
        const auto session = expectEndOfInput(c.input, tail);
        const std::string& output = session.output;
        // This check must come before the substr below, or output.size() - 10 could wrap around.
        // tail holds a prompt and a menu, so it is longer than 10 characters.
        ASSERT_GE(output.size(), tail.size()) << output;
        // No report containing returned appears, so neither the search nor the remove ran.
        EXPECT_EQ(output.find("returned"), std::string::npos) << output;
        // The output ends with a menu's '\nChoice: ' (9 characters) followed by one more line
        // break, which makes 10.
        EXPECT_EQ(output.substr(output.size() - 10), "\nChoice: \n") << output;
    }
}

}  // namespace
