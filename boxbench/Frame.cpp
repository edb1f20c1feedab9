#include "Frame.h"

#include <limits>

namespace boxbench {

namespace {
ElementPool* currentPool = nullptr;

// The note a refused value left for the report that follows (NULL: none).
const char* heldNote = nullptr;

const char* const notANumber = "not a number: input ignored";
const char* const notAnIndex = "not a valid index: input ignored";

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

void writeNote(const char* note) {
    std::cout << note;
    lineEnd();
}

// The digits of an index, after its sign. Stops taking digits into account
// once the number exceeds what an index can hold, but reads them all.
unsigned long long readDigits() {
    const unsigned long long limit = std::numeric_limits<unsigned>::max();
    unsigned long long number = 0;
    while (isDigit(std::cin.peek())) {
        const int digit = std::cin.get() - '0';
        if (number <= limit)
            number = number * 10 + static_cast<unsigned long long>(digit);
    }
    return number;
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

void refuseLine(const char* note, Note when) {
    if (inputEnded())
        return;
    if (when == Note::inReport)
        heldNote = note;
    else
        writeNote(note);
    std::cin.clear();
    while (inputPending())
        std::cin.get();
}

bool readNumber(int& value, Note when) {
    if (std::cin >> value)
        return true;
    refuseLine(notANumber, when);
    return false;
}

// Read by hand: operator>> would wrap "-1" round to a huge index without
// complaint, and fails alike on text and on a number too large, which need
// different notes.
bool readIndex(unsigned& value) {
    std::cin >> std::ws;
    if (inputEnded())
        return false;
    const bool negative = std::cin.peek() == '-';
    if (negative || std::cin.peek() == '+')
        std::cin.get();
    if (!isDigit(std::cin.peek())) {
        refuseLine(notANumber, Note::atOnce);
        return false;
    }
    const unsigned long long number = readDigits();
    if (number > std::numeric_limits<unsigned>::max() || (negative && number != 0)) {
        refuseLine(notAnIndex, Note::atOnce);
        return false;
    }
    value = static_cast<unsigned>(number);
    return true;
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
    if (heldNote != nullptr)
        writeNote(heldNote);
    heldNote = nullptr;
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
