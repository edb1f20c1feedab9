#include "Frame.h"

#include <limits>

namespace boxbench {

namespace {
ElementPool* currentPool = nullptr;

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

void rejectLine() {
    std::cout << "not a number: input ignored";
    lineEnd();
    std::cin.clear();
    while (inputPending())
        std::cin.get();
}
}  // namespace

ElementPool::~ElementPool() {
    for (int* element : elements)
        delete element;
}

int* ElementPool::make(int value) {
    int* element = new int(value);
    elements.insert(element);
    return element;
}

void ElementPool::destroy(int* element) {
    if (element != nullptr && elements.erase(element) == 1)
        delete element;
}

bool ElementPool::holds(const int* element) const {
    return elements.count(const_cast<int*>(element)) == 1;
}

ElementPool& pagePool() {
    // Outside a page (only in tests of the frame) a process-wide pool serves.
    static ElementPool fallback;
    return currentPool ? *currentPool : fallback;
}

void writePrompt(const char* text) {
    lineEnd();
    lineEnd();
    std::cout << text << std::flush;
}

bool inputEnded() { return std::cin.eof() && !inputPending(); }

bool readNumber(int& value) {
    if (std::cin >> value)
        return true;
    if (!inputEnded())
        rejectLine();
    return false;
}

bool readIndex(unsigned& value) {
    // operator>> would wrap "-1" round to a huge index without complaint.
    std::cin >> std::ws;
    if (!inputEnded() && std::cin.peek() != '-' && std::cin >> value)
        return true;
    if (!inputEnded())
        rejectLine();
    return false;
}

void consumeOne() {
    if (std::cin.get() == '\n')
        return;
    // When nothing but blanks stands between that character and the line end
    // ("5 \n", "5\r\n", "5x\n"), the line end goes too: left pending, it would
    // let the value loops read on into the next line and store what the user
    // typed there.
    while (inputPending() && isBlank(std::cin.peek()))
        std::cin.get();
    if (inputPending() && std::cin.peek() == '\n')
        std::cin.get();
}

void reportElement(const char* text, const int* element) {
    newScreen();
    lineEnd();
    std::cout << text;
    if (element)
        std::cout << *element;
    else
        std::cout << "NULL";
    lineEnd();
    lineEnd();
}

void reportRemoved(const char* text, int* element) {
    reportElement(text, element);
    pagePool().destroy(element);
}

void reportNumber(const char* text, long number) {
    newScreen();
    lineEnd();
    std::cout << text << number;
    lineEnd();
    lineEnd();
}

void reportDone(const char* text) {
    newScreen();
    lineEnd();
    std::cout << text;
    lineEnd();
    lineEnd();
}

void reportElement(const char* text, const int* element, MenuAction showPage) {
    reportElement(text, element);
    showPage();
}

void reportRemoved(const char* text, int* element, MenuAction showPage) {
    reportRemoved(text, element);
    showPage();
}

void reportNumber(const char* text, long number, MenuAction showPage) {
    reportNumber(text, number);
    showPage();
}

void reportDone(const char* text, MenuAction showPage) {
    reportDone(text);
    showPage();
}

void printOneEnd(const char* kind, int entries, const int* end) {
    printContainer(kind, static_cast<unsigned>(entries), [&] {
        if (entries > 0)
            std::cout << *end;
        for (int k = 1; k < entries; ++k)
            std::cout << ",?";
    });
}

void runSubMenu(const char* title, MenuAction showPage, std::initializer_list<PageItem> items) {
    detail::showFresh(showPage);
    Tester menu(title, 0, 0, 0);
    detail::addItems(menu, items);
    menu.run();
    detail::showFresh(showPage);
}

namespace detail {

PageScope::PageScope() : outer(currentPool) { currentPool = &pool; }
PageScope::~PageScope() { currentPool = outer; }

void showFresh(MenuAction showPage) {
    newScreen();
    lineEnd();
    lineEnd();
    lineEnd();
    showPage();
}

void addItems(Tester& menu, std::initializer_list<PageItem> items) {
    for (const PageItem& item : items)
        menu.addItem(item.action, item.label);
}

}  // namespace detail
}  // namespace boxbench
