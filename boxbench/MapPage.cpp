// The Map page: a Map<int,int> of capacity 10, its cursor and its items.
// Every key and value is an int object of its own.

#include "Page.h"
#include "Map.h"
#include "Pages.h"

#include <iostream>

using namespace boxbench;

Map<int, int>* theMap = nullptr;

// Walks the pairs with the map's own cursor, marking the pair the cursor stood
// on, and puts the cursor back on it afterwards. Each key is found again from
// its value, which is sound here because every value object of the page
// belongs to one pair only.
void showMap(Map<int, int>* map) {
    int* current = (*map)();
    printContainer("Map", map->Entries(), [&] {
        auto write = [&] {
            int* value = (*map)();
            int* key = map->findKey(*value);
            if (value == current)
                std::cout << "=>";
            std::cout << "(" << *key << "/" << *value << ")";
        };
        if (map->First())
            write();
        while (++*map) {
            std::cout << ",";
            write();
        }
    });
    if (current)
        map->findKey(*current);
}

namespace {

void showPage() { showMap(theMap); }

// The look-ups leave the map's cursor where they stop: on the pair found, or
// off the pairs.
int* lookUpKey(int number) {
    int* key = theMap->First();
    while (key && *key != number)
        key = theMap->Next();
    return key;
}

int* lookUpValue(int number) {
    theMap->First();
    int* value = (*theMap)();
    while (value && *value != number) {
        theMap->Next();
        value = (*theMap)();
    }
    return value;
}

void copyMap() { copyItem("Map (const Map&)", theMap, showMap); }

void assignMap() {
    Map<int, int> local(10);
    assignItem("operator = (const Map&)", local, theMap, showMap);
}

void insertPair(int key, int value) {
    theMap->insert(*pagePool().make(key), *pagePool().make(value));
}

// One pair of the current line. The value must stand on the key's line:
// read on past the line end, it would take the user's next menu choice. No
// element exists before both numbers were read, so a refused pair leaves
// nothing behind. False when no pair was read (a note says why, unless the
// input ended).
bool readPair(int& key, int& value, Note when) {
    if (!readNumber(key, when))
        return false;
    if (!valueFollowsOnLine()) {
        refuseLine("a key without a value: ignored", when);
        return false;
    }
    if (!readNumber(value, when))
        return false;
    consumeOne();
    return true;
}

// Pairs typed on one line: key, value, key, value, ...
void insertItem() {
    writePrompt("Enter 1 or more pair of ints to insert: ");
    int key, value;
    if (!readPair(key, value, Note::atOnce))
        return;
    insertPair(key, value);
    while (inputPending() && readPair(key, value, Note::held))
        insertPair(key, value);
    reportDone("insert (...) completed", showPage);
}

void findItem() {
    lookUpNumber("Enter the key of the pair to search: ", lookUpKey, [](const int& key) {
        reportElement("find () returned ", theMap->find(key), showPage);
    });
}

void findKeyItem() {
    lookUpNumber("Enter the value of the pair to search: ", lookUpValue, [](const int& value) {
        reportElement("findKey () returned ", theMap->findKey(value), showPage);
    });
}

void current() {
    reportElement("operator () returned ", (*theMap)(), showPage);
}

// ---- remove operations ----
// removeFirst () and removeLast () delete the value they report; the other
// objects of removed pairs stay with the page until it ends.

void removeFirst() {
    reportRemoved("removeFirst () returned ", theMap->removeFirst(), showPage);
}

void removeLast() {
    reportRemoved("removeLast () returned ", theMap->removeLast(), showPage);
}

void removeItem() {
    lookUpNumber("Enter the key of the pair to remove: ", lookUpKey, [](const int& key) {
        reportElement("remove () returned ", theMap->remove(key), showPage);
    });
}

void removeByValItem() {
    lookUpNumber("Enter the value of the pair to remove: ", lookUpValue, [](const int& value) {
        reportElement("removeByVal () returned ", theMap->removeByVal(value), showPage);
    });
}

void removeAllItem() {
    theMap->removeAll();
    reportDone("removeAll () completed", showPage);
}

void removeOperations() {
    runSubMenu("Testing Map remove operations", showPage,
               {{removeFirst, "removeFirst ()"},
                {removeLast, "removeLast ()"},
                {removeItem, "remove (...)"},
                {removeByValItem, "removeByVal (...)"},
                {removeAllItem, "removeAll ()"}});
}

// ---- Cursor operations: each reports the key it yields ----

void first() { reportElement("First () returned ", theMap->First(), showPage); }
void last() { reportElement("Last () returned ", theMap->Last(), showPage); }
void next() { reportElement("Next () returned ", theMap->Next(), showPage); }
void prev() { reportElement("Prev () returned ", theMap->Prev(), showPage); }
void preIncrement() { reportElement("++Map returned ", ++*theMap, showPage); }
void postIncrement() { reportElement("Map++ returned ", (*theMap)++, showPage); }
void preDecrement() { reportElement("--Map returned ", --*theMap, showPage); }
void postDecrement() { reportElement("Map-- returned ", (*theMap)--, showPage); }

void cursorOperations() {
    runSubMenu("Testing Map Cursor operations", showPage,
               {{first, "First ()"},
                {last, "Last ()"},
                {next, "Next ()"},
                {prev, "Prev ()"},
                {preIncrement, "++Map"},
                {postIncrement, "Map++"},
                {preDecrement, "--Map"},
                {postDecrement, "Map--"}});
}

}  // namespace

void testMap() {
    runPage(theMap, new Map<int, int>(10), "Testing Map", showPage,
            {{copyMap, "Map (const Map&)"},
             {assignMap, "operator = (const Map&)"},
             {insertItem, "insert (...)"},
             {findItem, "find (...)"},
             {findKeyItem, "findKey (...)"},
             {current, "operator ()"},
             {removeOperations, "remove operations"},
             {cursorOperations, "Cursor operations"}});
}
