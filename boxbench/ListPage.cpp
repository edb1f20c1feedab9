// The List page: an empty List<int>, the page's cursor theCursor on it, and
// the items, grouped in four sub-menus.

#include "Page.h"
#include "List.h"
#include "Pages.h"

#include <iostream>

using namespace boxbench;

// Set to the page's list by runPage for the page's run; runPage deletes that list after the menu
// ends and sets this back to nullptr.
List<int>* theList = nullptr;
// The page's one lasting cursor. testList creates it on the new list before runPage starts, and
// endPage deletes it before runPage deletes the list.
LCursor<int>* theCursor = nullptr;

// "=>" marks the element theCursor points at. The walk uses a cursor of its
// own, which leaves the list's chain again when it goes.
void showList(List<int>* list) {
    printContainer("List", list->Entries(), [&] {
        // A local cursor walks the list, so theCursor's position stays the same however often the
        // page is printed.
        LCursor<int> cursor(*list, false);
        bool first = true;
        while (cursor) {
            // Takes the element at the walk's current step and advances the local cursor.
            int* element = cursor++;
            if (!first)
                std::cout << ",";
            first = false;
            // The check compares addresses, not values, so with duplicate values only the object
            // theCursor stands on gets "=>". The null test covers a print made while no cursor
            // exists.
            if (theCursor && (*theCursor)() == element)
                std::cout << "=>";
            std::cout << *element;
        }
    });
}

namespace {

void showPage() { showList(theList); }

// The first stored element with the typed value, found with a cursor of its
// own so that theCursor stays where it is; NULL when there is none.
int* findValue(int number) {
    LCursor<int> cursor(*theList, false);
    // Stops at the first equal value. When the walk runs off the end, cursor() yields NULL, and
    // that is what the function returns.
    while (cursor && *cursor() != number)
        cursor.Next();
    return cursor();
}

// ---- Testing List ----

void copyList() { copyItem("List (const List&)", theList, showList); }

void assignList() {
    // An empty local list that receives the assignment and is destroyed when the item ends;
    // theList itself is only read.
    List<int> local;
    assignItem("operator = (const List&)", local, theList, showList);
}

void first() {
    reportElement("First () returned ", theList->First(), showPage);
}

void last() {
    reportElement("Last () returned ", theList->Last(), showPage);
}

void findItem() {
    // When no stored element equals the number, lookUpNumber passes a local int holding it
    // instead. No list holds that int, so find reports it as absent.
    lookUpNumber("Enter the number of the object to search: ", findValue, [](const int& object) {
        reportElement("find () returned ", theList->find(object), showPage);
    });
}

// ---- insertion operations ----
// The new lists only lend their elements to theList, which keeps them.

void prepend() {
    // Each typed value is a new element made by the page pool. theList only refers to it, and the
    // pool deletes it when the page ends.
    storeValuesItem("Enter 1 or more ints to prepend: ", "prepend (...) completed", showPage,
                    [](int* element) { theList->prepend(*element); });
}

void prependWhere() {
    // findValue turns the first typed number into the stored element that the new values go in
    // front of.
    insertRelativeItem("Enter the number of the object to which to prepend: ",
                       "Enter 1 or more ints to prepend: ",
                       "prepend (..., const T& where) completed", showPage, findValue,
                       [](int& element, const int& where) { theList->prepend(element, where); });
}

void prependCursor() {
    // The new elements go in relative to wherever theCursor stands now.
    storeValuesItem("Enter 1 or more ints to prepend to LCursor: ",
                    "prepend (..., const LCursor<T>&) completed", showPage,
                    [](int* element) { theList->prepend(*element, *theCursor); });
}

void prependList() {
    // The typed values are appended to this temporary list first, and then the whole list is
    // prepended. The temporary list is destroyed after the item, but the elements stay with the
    // pool.
    insertNewContainerItem(List<int>(), "Enter 1 or more ints for the new list to prepend: ",
                           "prepend (const List<T>&) completed", showPage,
                           [](const List<int>& local) { theList->prepend(local); });
}

void append() {
    storeValuesItem("Enter 1 or more ints to append: ", "append (...) completed", showPage,
                    [](int* element) { theList->append(*element); });
}

void appendWhere() {
    insertRelativeItem("Enter the number of the object to which to append: ",
                       "Enter 1 or more ints to append: ",
                       "append (..., const T& where) completed", showPage, findValue,
                       [](int& element, const int& where) { theList->append(element, where); });
}

void appendCursor() {
    storeValuesItem("Enter 1 or more ints to append to LCursor: ",
                    "append (..., const LCursor<T>&) completed", showPage,
                    [](int* element) { theList->append(*element, *theCursor); });
}

void appendList() {
    insertNewContainerItem(List<int>(), "Enter 1 or more ints for the new list to append: ",
                           "append (const List<T>&) completed", showPage,
                           [](const List<int>& local) { theList->append(local); });
}

void insertionOperations() {
    runSubMenu("Testing List insertion operations", showPage,
               {{prepend, "prepend (...)"},
                {prependWhere, "prepend (..., const T& where)"},
                {prependCursor, "prepend (..., const LCursor<T>&)"},
                {prependList, "prepend (const List<T>&)"},
                {append, "append  (...)"},
                {appendWhere, "append  (..., const T& where)"},
                {appendCursor, "append  (..., const LCursor<T>&)"},
                {appendList, "append  (const List<T>&)"}});
}

// ---- remove operations: each deletes the element it printed ----

void removeFirst() {
    // reportRemoved prints the element and then has the pool delete it. A NULL from an empty list
    // is printed as "NULL" and ignored by the pool.
    reportRemoved("removeFirst () returned ", theList->removeFirst(), showPage);
}

void removeLast() {
    reportRemoved("removeLast () returned ", theList->removeLast(), showPage);
}

void removeItem() {
    lookUpNumber("Enter the number of the object to remove: ", findValue, [](const int& object) {
        reportRemoved("remove (...) returned ", theList->remove(object), showPage);
    });
}

void removeCursor() {
    // Removes at theCursor's position; theCursor stays the same object afterwards.
    reportRemoved("remove (const LCursor<T>&) returned ", theList->remove(*theCursor), showPage);
}

void removeAllItem() {
    // The elements are dropped without being deleted; the page pool deletes them when the page
    // ends.
    theList->removeAll();
    reportDone("removeAll () completed", showPage);
}

void removeOperations() {
    runSubMenu("Testing List remove operations", showPage,
               {{removeFirst, "removeFirst ()"},
                {removeLast, "removeLast ()"},
                {removeItem, "remove (...)"},
                {removeCursor, "remove (const LCursor<T>&)"},
                {removeAllItem, "removeAll ()"}});
}

// ---- LCursor basic operations: on a local cursor, theCursor unchanged ----

void reportCursor(const char* label, const LCursor<int>& cursor) {
    beginReport();
    std::cout << label;
    // cursor() yields NULL when the cursor is not on an element, which picks the second message.
    if (int* element = cursor())
        std::cout << "pointing to object " << *element;
    else
        std::cout << "not pointing to any object";
    lineEnd();
    lineEnd();
    showPage();
}

void copyCursor() {
    // A copy of theCursor, destroyed at the end of this function; moving or destroying it leaves
    // theCursor where it was.
    LCursor<int> local(*theCursor);
    reportCursor("LCursor (const LCursor&) returned an LCursor ", local);
}

void assignCursor() {
    LCursor<int> local;
    local = *theCursor;
    reportCursor("operator = (const LCursor&) returned an LCursor ", local);
}

void assignListToCursor() {
    LCursor<int> local;
    // A cursor made without a list, then attached to theList by assignment.
    local = *theList;
    reportCursor("operator = (const List&) returned an LCursor ", local);
}

void pointerTest() {
    beginReport();
    // The void* conversion is only tested for NULL, which decides whether " not " is printed.
    std::cout << "operator void* () returned" << (static_cast<void*>(*theCursor) ? " not " : " ")
              << "NULL";
    lineEnd();
    lineEnd();
    showPage();
}

void notTest() {
    // Prints 1 when operator ! yields true and 0 otherwise.
    reportNumber("operator ! () returned ", !*theCursor ? 1 : 0, showPage);
}

void cursorBasicOperations() {
    runSubMenu("Testing List LCursor basic operations", showPage,
               {{copyCursor, "LCursor (const LCursor&)"},
                {assignCursor, "operator = (const LCursor&)"},
                {assignListToCursor, "operator = (const List&)"},
                {pointerTest, "operator void* ()"},
                {notTest, "operator ! ()"}});
}

// ---- LCursor move operations on theCursor ----

void cursorFirst() { reportElement("First () returned ", theCursor->First(), showPage); }
void cursorLast() { reportElement("Last () returned ", theCursor->Last(), showPage); }
void cursorNext() { reportElement("Next () returned ", theCursor->Next(), showPage); }
void cursorPrev() { reportElement("Prev () returned ", theCursor->Prev(), showPage); }
void preIncrement() { reportElement("++LCursor returned ", ++*theCursor, showPage); }
// Reports the element that the postfix operator returns; the page print afterwards shows where
// theCursor moved to.
void postIncrement() { reportElement("LCursor++ returned ", (*theCursor)++, showPage); }
void preDecrement() { reportElement("--LCursor returned ", --*theCursor, showPage); }
void postDecrement() { reportElement("LCursor-- returned ", (*theCursor)--, showPage); }

void cursorMoveOperations() {
    runSubMenu("Testing List LCursor move operations", showPage,
               {{cursorFirst, "First ()"},
                {cursorLast, "Last ()"},
                {cursorNext, "Next ()"},
                {cursorPrev, "Prev ()"},
                {preIncrement, "++LCursor"},
                {postIncrement, "LCursor++"},
                {preDecrement, "--LCursor"},
                {postDecrement, "LCursor--"}});
}

// The cursor goes before its list, so it never outlives the list attached.
void endPage() {
    // runPage calls endPage before it deletes the list, so the cursor is gone before its list is.
    delete theCursor;
    theCursor = nullptr;
}

}  // namespace

void testList() {
    // Created here rather than inside runPage, so that theCursor can be attached to it before
    // runPage stores it in theList.
    List<int>* list = new List<int>;
    theCursor = new LCursor<int>(*list, false);
    // runPage takes theList by reference, points it at list for the menu's run and clears it
    // afterwards. It passes endPage as the hook that runs before the list is deleted.
    runPage(theList, list, "Testing List", showPage,
            {{copyList, "List (const List&)"},
             {assignList, "operator = (const List&)"},
             {first, "First ()"},
             {last, "Last ()"},
             {findItem, "find (...)"},
             {insertionOperations, "insertion operations"},
             {removeOperations, "remove operations"},
             {cursorBasicOperations, "LCursor basic operations"},
             {cursorMoveOperations, "LCursor move operations"}},
            endPage);
}
