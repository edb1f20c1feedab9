// The Deque page: an empty Deque<int> and its items.

#include "Deque.h"
#include "Page.h"
#include "Pages.h"

#include <iostream>

using namespace boxbench;

// Every page item and showPage dereference it, so it must point at a Deque while the page runs.
// testDeque passes it to runPage together with a new, empty Deque<int>.
Deque<int>* theDeque = nullptr;

// Both end values show; "?" stands for each element between them.
void showDeque(Deque<int>* deque) {
    const int entries = deque->Entries();
    // Example: four elements with first 1 and last 9 print 1,?,?,9. One element prints just 1,
    // since Last is written only when there is more than one. An empty Deque prints nothing.
    printContainer("Deque", static_cast<unsigned>(entries), [&] {
        if (entries > 0)
            std::cout << *deque->First();
        for (int k = 2; k < entries; ++k)
            std::cout << ",?";
        if (entries > 1)
            std::cout << "," << *deque->Last();
    });
}

namespace {

void showPage() { showDeque(theDeque); }

void copyDeque() { copyItem("Deque (const Deque&)", theDeque, showDeque); }

void assignDeque() {
    Deque<int> local;
    assignItem("operator = (const Deque&)", local, theDeque, showDeque);
}

void prepend() {
    storeValuesItem("Enter 1 or more ints to prepend: ", "prepend () completed", showPage,
                    [](int* element) { theDeque->prepend(element); });
}

void append() {
    storeValuesItem("Enter 1 or more ints to append: ", "append () completed", showPage,
                    [](int* element) { theDeque->append(element); });
}

void removeFirst() {
    // reportRemoved prints the returned pointer, NULL included, and then passes it to
    // pagePool().destroy, which deletes it only if the pool holds it.
    reportRemoved("removeFirst () returned ", theDeque->removeFirst(), showPage);
}

void removeLast() {
    reportRemoved("removeLast () returned ", theDeque->removeLast(), showPage);
}

void removeAllItem() {
    theDeque->removeAll();
    reportDone("removeAll () completed", showPage);
}

void first() {
    // A NULL result is printed as NULL rather than dereferenced.
    reportElement("First () returned ", theDeque->First(), showPage);
}

void last() {
    reportElement("Last () returned ", theDeque->Last(), showPage);
}

}  // namespace

void testDeque() {
    runPage(theDeque, new Deque<int>, "Testing Deque", showPage,
            {{copyDeque, "Deque (const Deque&)"},
             {assignDeque, "operator = (const Deque&)"},
             {prepend, "prepend (...)"},
             {append, "append (...)"},
             {removeFirst, "removeFirst ()"},
             {removeLast, "removeLast ()"},
             {removeAllItem, "removeAll ()"},
             {first, "First ()"},
             {last, "Last ()"}});
}
