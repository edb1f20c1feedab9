/*
 * Runs an interactive test menu for SimTime. It sets up the fundak layer from SimTime.ini and then
 * SimTime, lists the slots, and lets the user pick among the registered tests. It then cleans up
 * in the reverse order of setup.
 */
#include "Console.h"
#include "Menus.h"
#include "fundak.h"

int main() {
    fundakSetup("SimTime.ini");
    SimTime::setup();
    // Floating-point values are printed with ten significant digits.
    std::cout.precision(10);
    clockbench::listSlots(std::cout, true);
    {
        Tester menu("Testing the SimTime-module", 0, 0, 0);
        // Each row pairs a test function with the label the menu shows for it.
        probekit::addRows(menu, {{testRearranging, "rearrange Tn"},
                                 {testConstructors, "constructors"},
                                 {testComparisons, "relational & equality operators"},
                                 {testArithmetic, "arithmetic operators"},
                                 {testPartExtraction, "extracting parts"},
                                 {testBaseConversions, "conversions to other bases"},
                                 {testSourceConversions, "conversions from various sources"},
                                 {testInputOutput, "input/output operations"},
                                 {testSettings, "display/alter settings"}});
        menu.run();
        clockbench::lineEnd();
        clockbench::lineEnd();
        SimTime::cleanup();
        fundakCleanup();
    }
    return 0;
}
