#include "Pages.h"
#include "Tester.h"

int main() {
    newScreen();
    Tester menu("\n\n\nTesting the Structures-subsystem", 0, 1, 0);
    menu.addItem(testArray, "Array");
    menu.addItem(testStack, "Stack");
    menu.addItem(testQueue, "Queue");
    menu.addItem(testDeque, "Deque");
    menu.addItem(testList, "List");
    menu.addItem(testDynArray, "DynArray");
    menu.addItem(testMap, "Map");
    menu.run();
    return 0;
}
