#include "Console.h"

SimTime T[5];
int selectedSlot = 0;

namespace clockbench {

namespace {

bool inputEnded() { return std::cin.eof() && !inputPending(); }

void rejectLine(const char* note) {
    std::cout << note;
    lineEnd();
    std::cin.clear();
    while (inputPending())
        std::cin.get();
}

// What every reader does once >> has been tried.
bool accepted(const char* note) {
    if (std::cin)
        return true;
    if (!inputEnded())
        rejectLine(note);
    return false;
}

}  // namespace

void listSlots(std::ostream& out, bool pause) {
    out << std::endl << std::endl;
    if (pause)
        waitForUser();
    else
        skipPause();
    newScreen();
    out << std::endl;
    for (int i = 0; i < slotCount; ++i)
        out << "\tT" << i << " = " << T[i] << " = " << T[i].inSeconds() << std::endl;
    out << std::endl;
}

void writePrompt(const char* text) {
    lineEnd();
    lineEnd();
    std::cout << text << std::flush;
}

bool readValue(int& value) {
    std::cin >> value;
    return accepted("not a number: input ignored");
}

bool readValue(double& value) {
    std::cin >> value;
    return accepted("not a number: input ignored");
}

bool readValue(unsigned& value) {
    const char* note = "not an unsigned number: input ignored";
    std::cin >> std::ws;
    if (!inputEnded() && std::cin.peek() == '-') {
        rejectLine(note);
        return false;
    }
    std::cin >> value;
    return accepted(note);
}

int clampedIndex(int number) {
    if (number <= 0)
        return 0;
    return number >= slotCount ? slotCount - 1 : number;
}

bool storeAtIndexRead(const SimTime& value) {
    int index;
    if (!readValues("Enter the index of T, where the value should be stored: ", index))
        return false;
    if (index >= 0 && index < slotCount)
        T[index] = value;
    return true;
}

bool readFormatLine(const char* prompt, char (&format)[256]) {
    writePrompt(prompt);
    format[0] = '\0';
    std::cin.get(format, 255, '\n');
    if (std::cin.gcount() == 0) {
        if (inputEnded())
            return false;
        std::cin.clear();  // an empty line: get extracted nothing and failed
    }
    std::cin.get();
    return true;
}

void rejectSimTime() {
    if (!inputEnded())
        rejectLine("not a SimTime in that format: input ignored");
}

void runMenu(const char* title, std::initializer_list<MenuItem> items) {
    listSlots(std::cout, false);
    Tester menu(title, 0, 0, 0);
    for (const MenuItem& item : items)
        menu.addItem(item.action, item.label);
    menu.run();
    listSlots(std::cout, false);
}

}  // namespace clockbench
