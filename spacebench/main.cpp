#include "Menus.h"
#include "Slots.h"
#include "Tester.h"

#include <iomanip>
#include <iostream>

int main() {
    std::cout << std::fixed << std::setprecision(2);
    spacebench::showSlots(std::cout, false);
    {
        Tester menu("Testing the HMatrx3D-module", 0, 0, 0);
        menu.addItem(spacebench::vectorMenu, "construct V [i]s and rearranging");
        menu.addItem(spacebench::constructorMenu, "constructors and test operations");
        menu.addItem(spacebench::builderMenu, "other funcs building HMatrx3Ds");
        menu.addItem(spacebench::additionMenu, "addition & subtraction");
        menu.addItem(spacebench::multiplicationMenu, "multiplication");
        menu.addItem(spacebench::remainingMenu, "the remaining functions");
        menu.run();
        std::cout << std::endl << std::endl;
    }
    return 0;
}
