// Scripted-session target for the menu tool's tests.
#include "Tester.h"

#include <iostream>

namespace {

// The container console's reading of one or more values on one line.
void readValues() {
    std::cout << "values: " << std::flush;
    int value;
    if (!(std::cin >> value))
        return;
    std::cin.get();
    std::cout << "read " << value;
    while (inputPending()) {
        if (!(std::cin >> value))
            break;
        std::cin.get();
        std::cout << " " << value;
    }
    std::cout << std::endl;
}

void sayHello() { std::cout << "hello" << std::endl; }

void nested() {
    Tester menu("Inner", 0, 0, 0);
    menu.addItem(sayHello, "Hello");
    menu.run();
    std::cout << "inner left" << std::endl;
}

void pause() {
    waitForUser();
    std::cout << "resumed" << std::endl;
}

}  // namespace

int main() {
    newScreen();
    Tester menu("Outer", 0, 1, 0);
    menu.addItem(readValues, "Read values");
    menu.addItem(nested, "Nested");
    menu.addItem(pause, "Pause");
    menu.run();
    skipPause();
    std::cout << "bye" << std::endl;
    return 0;
}
