// The DynArray page: a DynArray<int> of capacity 10, its built-in cursor and
// its items, grouped in three sub-menus.

#include "DynArray.h"
#include "Page.h"
#include "Pages.h"

#include <iostream>

using namespace boxbench;

DynArray<int>* theDynArray = nullptr;

// Walks the array with its own cursor, marking the element the cursor stood
// on, and puts the cursor back on that element afterwards. A cursor that
// stood on nothing stays where the walk left it: one past the last element,
// or, on an empty array, one higher than before (the first step is taken
// regardless).
void showDynArray(DynArray<int>* array) {
    int* current = (*array)();
    printContainer("DynArray", array->Entries(), [&] {
        auto write = [&](int* element) {
            if (element == current)
                std::cout << "=>";
            std::cout << *element;
        };
        if (int* element = array->First())
            write(element);
        while (int* element = ++*array) {
            std::cout << ",";
            write(element);
        }
    });
    if (current)
        array->find(*current);
}

namespace {

void showPage() { showDynArray(theDynArray); }

// The first stored element with the typed value, or NULL; the cursor is put
// back on its element, if it stood on one.
int* lookUp(int number) {
    int* current = (*theDynArray)();
    int* element = theDynArray->First();
    while (element && *element != number)
        element = theDynArray->Next();
    if (current)
        theDynArray->find(*current);
    return element;
}

void copyDynArray() { copyItem("DynArray (const DynArray&)", theDynArray, showDynArray); }

void assignDynArray() {
    DynArray<int> local(10);
    assignItem("operator = (const DynArray&)", local, theDynArray, showDynArray);
}

void findItem() {
    lookUpNumber("Enter the number of the object to search: ", lookUp, [](const int& object) {
        reportElement("find () returned ", theDynArray->find(object), showPage);
    });
}

void current() {
    reportElement("operator () returned ", (*theDynArray)(), showPage);
}

// ---- insertion operations ----
// For a number that no element has, where is the page's local int, which the
// array never holds: both relative insertions then append. The new DynArrays
// share their elements with the page's array and delete none.

void prepend() {
    storeValuesItem("Enter 1 or more ints to prepend: ", "prepend (...) completed", showPage,
                    [](int* element) { theDynArray->prepend(*element); });
}

void prependWhere() {
    insertRelativeItem("Enter the number of the object to which to prepend: ",
                       "Enter 1 or more ints to prepend: ",
                       "prepend (..., const T& where) completed", showPage, lookUp,
                       [](int& element, const int& where) { theDynArray->prepend(element, where); });
}

void prependArray() {
    insertNewContainerItem(DynArray<int>(10),
                           "Enter 1 or more ints for the new DynArray to prepend: ",
                           "prepend (const DynArray<T>&) completed", showPage,
                           [](const DynArray<int>& local) { theDynArray->prepend(local); });
}

void append() {
    storeValuesItem("Enter 1 or more ints to append: ", "append (...) completed", showPage,
                    [](int* element) { theDynArray->append(*element); });
}

void appendWhere() {
    insertRelativeItem("Enter the number of the object to which to append: ",
                       "Enter 1 or more ints to append: ",
                       "append (..., const T& where) completed", showPage, lookUp,
                       [](int& element, const int& where) { theDynArray->append(element, where); });
}

void appendArray() {
    insertNewContainerItem(DynArray<int>(10),
                           "Enter 1 or more ints for the new DynArray to append: ",
                           "append (const DynArray<T>&) completed", showPage,
                           [](const DynArray<int>& local) { theDynArray->append(local); });
}

void insertionOperations() {
    runSubMenu("Testing DynArray insertion operations", showPage,
               {{prepend, "prepend (...)"},
                {prependWhere, "prepend (..., const T& where)"},
                {prependArray, "prepend (const DynArray<T>&)"},
                {append, "append  (...)"},
                {appendWhere, "append  (..., const T& where)"},
                {appendArray, "append  (const DynArray<T>&)"}});
}

// ---- remove operations: each deletes the element it reports ----

void removeFirst() {
    reportRemoved("removeFirst () returned ", theDynArray->removeFirst(), showPage);
}

void removeLast() {
    reportRemoved("removeLast () returned ", theDynArray->removeLast(), showPage);
}

void removeItem() {
    lookUpNumber("Enter the number of the object to remove: ", lookUp, [](const int& object) {
        reportRemoved("remove (...) returned ", theDynArray->remove(object), showPage);
    });
}

void removeAllItem() {
    theDynArray->removeAll();
    reportDone("removeAll () completed", showPage);
}

void removeOperations() {
    runSubMenu("Testing DynArray remove operations", showPage,
               {{removeFirst, "removeFirst ()"},
                {removeLast, "removeLast ()"},
                {removeItem, "remove (...)"},
                {removeAllItem, "removeAll ()"}});
}

// ---- Cursor operations ----

void first() { reportElement("First () returned ", theDynArray->First(), showPage); }
void last() { reportElement("Last () returned ", theDynArray->Last(), showPage); }
void next() { reportElement("Next () returned ", theDynArray->Next(), showPage); }
void prev() { reportElement("Prev () returned ", theDynArray->Prev(), showPage); }
void preIncrement() { reportElement("++DynArray returned ", ++*theDynArray, showPage); }
void postIncrement() { reportElement("DynArray++ returned ", (*theDynArray)++, showPage); }
void preDecrement() { reportElement("--DynArray returned ", --*theDynArray, showPage); }
void postDecrement() { reportElement("DynArray-- returned ", (*theDynArray)--, showPage); }

void cursorOperations() {
    runSubMenu("Testing DynArray Cursor operations", showPage,
               {{first, "First ()"},
                {last, "Last ()"},
                {next, "Next ()"},
                {prev, "Prev ()"},
                {preIncrement, "++DynArray"},
                {postIncrement, "DynArray++"},
                {preDecrement, "--DynArray"},
                {postDecrement, "DynArray--"}});
}

}  // namespace

void testDynArray() {
    runPage(theDynArray, new DynArray<int>(10), "Testing DynArray", showPage,
            {{copyDynArray, "DynArray (const DynArray&)"},
             {assignDynArray, "operator = (const DynArray&)"},
             {findItem, "find (...)"},
             {current, "operator ()"},
             {insertionOperations, "insertion operations"},
             {removeOperations, "remove operations"},
             {cursorOperations, "Cursor operations"}});
}
