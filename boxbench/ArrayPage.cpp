// The Array page: an Array<int> of 10 slots and its items.

#include "Array.h"
#include "Page.h"
#include "Pages.h"

#include <iostream>
#include <new>

using namespace boxbench;

Array<int>* theArray = nullptr;

// Slots up to the last element; an empty slot before it shows as NULL.
void showArray(Array<int>* array) {
    const unsigned entries = array->Entries();
    printContainer("Array", entries, [&] {
        unsigned written = 0;
        for (unsigned i = 0; written < entries; ++i) {
            const int* element = (*array)[i];
            if (element != nullptr) {
                std::cout << *element;
                ++written;
            } else {
                std::cout << "NULL";
            }
            if (written < entries)
                std::cout << ",";
        }
    });
}

namespace {

void showPage() { showArray(theArray); }

// The largest table the page lets an index grow: 512 MiB of slots. Linux
// hands out far larger blocks than it can back (new does not fail), and
// the growth's NULL-filling of them then exhausts the machine; a table of
// 2^31 slots took minutes or ended in the OOM killer.
const unsigned maxSlots = 1u << 26;

// An index the table cannot grow to must not end the console: one line
// instead of the report, then the (unchanged) Array.
void reportNoGrowth(const char* label, unsigned index) {
    beginReport();
    std::cout << label << " failed: the Array cannot grow to index " << index;
    lineEnd();
    lineEnd();
}

void copyArray() { copyItem("Array (const Array&)", theArray, showArray); }

void assignArray() {
    Array<int> local(10);
    assignItem("operator = (const Array&)", local, theArray, showArray);
}

void storeObjects() {
    unsigned index = 0;
    try {
        const bool read = readElements("Enter 1 or more ints to store into the Array: ", [&](int* element) {
            // The first empty slot; with every slot filled, addressing the
            // slot at the end grows the table by one.
            index = 0;
            while ((*theArray)[index] != nullptr)
                ++index;
            (*theArray)[index] = element;
        });
        if (!read)
            return;
        reportDone("storing completed");
    } catch (const std::bad_alloc&) {
        reportNoGrowth("store objects", index);
    }
    showPage();
}

void removeAt() {
    writePrompt("Enter the index of the object to remove: ");
    unsigned index;
    if (!readIndex(index))
        return;
    reportRemoved("remove (...) returned ", theArray->remove(index), showPage);
}

void removeAllItem() {
    theArray->removeAll();
    reportDone("removeAll () completed", showPage);
}

void retrieve() {
    writePrompt("Enter the index of the object to retrieve: ");
    unsigned index;
    if (!readIndex(index))
        return;
    try {
        if (index >= maxSlots)
            throw std::bad_alloc();
        int* element = (*theArray)[index];
        reportElement("operator [] (...) returned ", element);
    } catch (const std::bad_alloc&) {
        reportNoGrowth("operator [] (...)", index);
    }
    showPage();
}

// find compares addresses: the number is looked up among the elements first;
// with no such element, lookUpNumber's local stands for an address nobody
// stored.
int* findValue(int number) {
    const unsigned entries = theArray->Entries();
    unsigned seen = 0;
    for (unsigned i = 0; seen < entries; ++i) {
        int* element = (*theArray)[i];
        if (element == nullptr)
            continue;
        ++seen;
        if (*element == number)
            return element;
    }
    return nullptr;
}

void findItem() {
    lookUpNumber("Enter the number of the object to find: ", findValue, [](const int& object) {
        reportNumber("find (...) returned ", theArray->find(&object), showPage);
    });
}

}  // namespace

void testArray() {
    runPage(theArray, new Array<int>(10), "Testing Array", showPage,
            {{copyArray, "Array (const Array&)"},
             {assignArray, "operator = (const Array&)"},
             {storeObjects, "store objects"},
             {removeAt, "remove (...)"},
             {removeAllItem, "removeAll ()"},
             {retrieve, "operator [] (...)"},
             {findItem, "find (...)"}});
}
