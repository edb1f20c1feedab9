/*
 * Runs the console. It sets two decimal places for numbers on cout, lists the slots once without a
 * pause, then runs a Tester menu whose six rows open the sub-menus.
 */
#include "ConsoleFrame.h"
#include "Menus.h"
#include "Slots.h"

#include <iomanip>
#include <iostream>

int main() {
    // The fixed two-place format stays on cout for every later listing and report.
    std::cout << std::fixed << std::setprecision(2);
    spacebench::showSlots(std::cout, false);
    {
        Tester menu("Testing the HMatrx3D-module", 0, 0, 0);
        probekit::addRows(menu, {{spacebench::vectorMenu, "construct V [i]s and rearranging"},
                                 {spacebench::constructorMenu, "constructors and test operations"},
                                 {spacebench::builderMenu, "other funcs building HMatrx3Ds"},
                                 {spacebench::additionMenu, "addition & subtraction"},
                                 {spacebench::multiplicationMenu, "multiplication"},
                                 {spacebench::remainingMenu, "the remaining functions"}});
        // Returns once the user leaves the main menu; the two line ends then end the last screen.
        menu.run();
        std::cout << std::endl << std::endl;
    }
    return 0;
}
