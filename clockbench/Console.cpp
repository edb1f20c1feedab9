/*
 * Defines the five SimTime slots and the selected slot that every clockbench menu shares. Also
 * provides the helpers that list the slots, read a storing index or a format line, and wrap
 * probekit's sub-menu with a slot listing.
 */
#include "Console.h"

SimTime T[5];
int selectedSlot = 0;

namespace clockbench {

void listSlots(std::ostream& out, bool pause) {
    probekit::beginListing(out, pause);
    out << std::endl;
    for (int i = 0; i < slotCount; ++i)
        out << "\tT" << i << " = " << T[i] << " = " << T[i].inSeconds() << std::endl;
    out << std::endl;
}

int clampedIndex(int number) { return probekit::clampInto(number, 0, slotCount - 1); }

bool storeAtIndexRead(const SimTime& value) {
    int index;
    if (!readValues("Enter the index of T, where the value should be stored: ", index))
        return false;
    // An index such as 7 or -1 stores nothing but still returns true, because a number was read.
    if (index >= 0 && index < slotCount)
        T[index] = value;
    return true;
}

bool readFormatLine(const char* prompt, char (&format)[256]) {
    writePrompt(prompt);
    format[0] = '\0';
    std::cin.get(format, 255, '\n');
    if (std::cin.gcount() == 0) {
        if (probekit::inputEnded())
            return false;
        std::cin.clear();  // an empty line: get extracted nothing and failed
    }
    std::cin.get();
    return true;
}

void rejectSimTime() { probekit::refuseLine("not a SimTime in that format: input ignored"); }

void runSubMenu(const char* title, MenuTable items) {
    probekit::runSubMenu(title, [] { listSlots(std::cout, false); }, items);
}

}  // namespace clockbench
