#include "Console.h"
#include "Menus.h"
#include "fundak.h"

int main() {
    fundakSetup("SimTime.ini");
    SimTime::setup();
    std::cout.precision(10);
    clockbench::listSlots(std::cout, true);
    {
        Tester menu("Testing the SimTime-module", 0, 0, 0);
        menu.addItem(testRearranging, "rearrange Tn");
        menu.addItem(testConstructors, "constructors");
        menu.addItem(testComparisons, "relational & equality operators");
        menu.addItem(testArithmetic, "arithmetic operators");
        menu.addItem(testPartExtraction, "extracting parts");
        menu.addItem(testBaseConversions, "conversions to other bases");
        menu.addItem(testSourceConversions, "conversions from various sources");
        menu.addItem(testInputOutput, "input/output operations");
        menu.addItem(testSettings, "display/alter settings");
        menu.run();
        clockbench::lineEnd();
        clockbench::lineEnd();
        SimTime::cleanup();
        fundakCleanup();
    }
    return 0;
}
