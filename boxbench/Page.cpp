#include "Page.h"

namespace boxbench {

namespace {
ElementPool* currentPool = nullptr;

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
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

ElementPool& pagePool() {
    // Outside a page (only in tests of the frame) a process-wide pool serves.
    static ElementPool fallback;
    return currentPool ? *currentPool : fallback;
}

bool valueFollowsOnLine() {
    while (inputPending() && isBlank(std::cin.peek()))
        std::cin.get();
    if (!inputPending()) {
        // Only the input's last line can lack a line end, so peeking meets
        // the end at once (without waiting) and marks it for inputEnded().
        std::cin.peek();
        return false;
    }
    return std::cin.peek() != '\n';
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

void beginReport() {
    newScreen();
    if (const char* note = probekit::takeHeldNote()) {
        std::cout << note;
        lineEnd();
    }
    lineEnd();
}

void reportElement(const char* text, const int* element) {
    beginReport();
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
    beginReport();
    std::cout << text << number;
    lineEnd();
    lineEnd();
}

void reportDone(const char* text) {
    beginReport();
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

void runSubMenu(const char* title, MenuAction showPage, MenuTable items) {
    probekit::runSubMenu(title, [showPage] { detail::showFresh(showPage); }, items);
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

}  // namespace detail
}  // namespace boxbench
