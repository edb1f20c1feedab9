#include "Pages.h"
#include "Tester.h"

int main() {
    newScreen();
    Tester menu("\n\n\nTesting the Structures-subsystem", 0, 1, 0);
    menu.run();
    return 0;
}
