/*
 * Clears the screen, then builds one menu whose rows start the seven container pages declared in
 * Pages.h, from Array to Map, and runs that menu.
 */
#include "ConsoleFrame.h"
#include "Pages.h"

int main() {
    newScreen();
    Tester menu("\n\n\nTesting the Structures-subsystem", 0, 1, 0);
    probekit::addRows(menu, {{testArray, "Array"},
                             {testStack, "Stack"},
                             {testQueue, "Queue"},
                             {testDeque, "Deque"},
                             {testList, "List"},
                             {testDynArray, "DynArray"},
                             {testMap, "Map"}});
    menu.run();
    return 0;
}
