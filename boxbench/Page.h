#ifndef BOXBENCH_PAGE_H
#define BOXBENCH_PAGE_H

// What every boxbench page shares on top of probekit's console frame:
// element ownership, the loops that read one or more values, reports, the
// item shapes most pages repeat, the copy and assignment items, the
// container prints and the page itself.

#include "ConsoleFrame.h"

#include <iostream>
#include <unordered_set>

namespace boxbench {

// Every int object a page creates is recorded here. An item that deletes an
// element takes it out first; when the page ends the pool deletes what is
// left (elements still held, dropped by removeAll (), or removed without
// deletion), so a session neither leaks nor deletes anything twice.
class ElementPool {
public:
    ElementPool() = default;
    ElementPool(const ElementPool&) = delete;
    ElementPool& operator=(const ElementPool&) = delete;
    ~ElementPool();

    int* make(int value);
    // Deletes an element the pool holds; NULL is ignored.
    void destroy(int* element);

private:
    std::unordered_set<int*> elements;
};

// The pool of the page that runs now.
ElementPool& pagePool();

using probekit::inputEnded;
using probekit::lineEnd;
using probekit::MenuTable;
using probekit::Note;
using probekit::readIndex;
using probekit::readNumber;
using probekit::refuseLine;
using probekit::writePrompt;

// Notes about refused input go out at once when the item keeps nothing of
// the line: it writes no report, so the note stays under the prompt. An
// item that kept values reports them, and its report begins with
// newScreen(): the note is held for it and written right after the clear
// (piped, the output is the same either way).

// True when another value stands on the current line: blanks before it are
// skipped, the line end is not.
bool valueFollowsOnLine();

// Consumes the single character behind a value (normally its line end), and
// the rest of the line when only blanks are left of it.
void consumeOne();

// Prompts for one or more ints typed on one line and hands each, as a new
// element in the order typed, to store(int*). Returns false when nothing
// could be read at all (the caller then skips its operation); otherwise the
// caller must report, since a note about a later value waits for it.
template <typename Store>
bool readElements(const char* prompt, Store store);

// The loop alone: values are read only while the current line has input
// left (used after a number whose line end was not consumed). A refused
// value's note is held for the report that follows.
template <typename Store>
void readMoreElements(Store store);

// For items that name a stored object by its value: reads one int at prompt
// (nothing behind it, so its line end stays unread) and calls use(object)
// with the element that find(number) yields, or else with a local int holding
// the number. No container holds that local, so every operation treats it as
// absent. Returns false, calling nothing, when no number could be read.
template <typename Find, typename Use>
bool lookUpNumber(const char* prompt, Find find, Use use);

// The relative insertions: the number of the object at numberPrompt, looked
// up as above, then valuesPrompt and the loop of readMoreElements (the number's
// unread line end lets it read the line typed next); each value becomes an
// element handed to insert(element, where) in the order typed. Returns false
// when the caller should not report: no number read, or input ended before
// any value was stored.
template <typename Find, typename Insert>
bool readRelativeValues(const char* numberPrompt, const char* valuesPrompt, Find find,
                        Insert insert);

// The start of every report: newScreen(), the note held for the report if
// any (on a line of its own), one line end.
void beginReport();

// Report lines: beginReport(), then the text ...
void reportElement(const char* text, const int* element);   // ... value or NULL
void reportRemoved(const char* text, int* element);         // ... then delete it
void reportNumber(const char* text, long number);
void reportDone(const char* text);

// The same reports followed by the page's print: how nearly every item ends.
void reportElement(const char* text, const int* element, MenuAction showPage);
void reportRemoved(const char* text, int* element, MenuAction showPage);
void reportNumber(const char* text, long number, MenuAction showPage);
void reportDone(const char* text, MenuAction showPage);

// The items that read one or more values at prompt (readElements, each value
// handed to store), then report and print the page; when nothing could be
// read they report nothing.
template <typename Store>
void storeValuesItem(const char* prompt, const char* report, MenuAction showPage, Store store);

// The relative insertions as items: readRelativeValues with the page's
// find, then report and print unless it returned false.
template <typename Find, typename Insert>
void insertRelativeItem(const char* numberPrompt, const char* valuesPrompt, const char* report,
                        MenuAction showPage, Find find, Insert insert);

// The new-container insertions: the values read at prompt are appended to
// local (a new, empty container of the page's kind), which only lends them to
// the page's container through insert(local); then report and print.
template <typename Container, typename Insert>
void insertNewContainerItem(Container&& local, const char* prompt, const char* report,
                            MenuAction showPage, Insert insert);

// "<kind> = [" body "], <n> elements, [not ]empty" and two line ends.
template <typename Body>
void printContainer(const char* kind, unsigned entries, Body body) {
    std::cout << kind << " = [";
    body();
    std::cout << "], " << entries << " elements, " << (entries > 0 ? "not " : "") << "empty";
    lineEnd();
    lineEnd();
}

// The Stack and Queue print: the value at the one end a user can see (end,
// NULL when empty), then ",?" for each element behind it.
void printOneEnd(const char* kind, int entries, const int* end);

// The page frame: global is set to container for the page's run, the page is
// shown, its menu runs, then the container is deleted and the menu destroyed.
// Elements the page created and did not delete are deleted last.
// showPage prints the page's container(s).
template <typename Container>
void runPage(Container*& global, Container* container, const char* title,
             MenuAction showPage, MenuTable items, MenuAction endPage = nullptr);

// A sub-menu of a page: shown with the page's print on entry and again on exit.
void runSubMenu(const char* title, MenuAction showPage, MenuTable items);

// "<label> returned ", the copy's print, then the page container's print.
template <typename Container, typename Show>
void copyItem(const char* label, Container* page, Show show) {
    Container copy(*page);
    beginReport();
    std::cout << label << " returned ";
    show(&copy);
    show(page);
}

// "<label> returned ", the assigned local container's print, then the page's.
template <typename Container, typename Show>
void assignItem(const char* label, Container& local, Container* page, Show show) {
    beginReport();
    std::cout << label << " returned ";
    show(&(local = *page));
    show(page);
}

// ---- template definitions ----

namespace detail {
class PageScope {
public:
    PageScope();
    ~PageScope();
    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;

private:
    ElementPool pool;
    ElementPool* outer;
};
void showFresh(MenuAction showPage);
}  // namespace detail

template <typename Store>
void readMoreElements(Store store) {
    while (inputPending()) {
        int value;
        if (!readNumber(value, Note::held))
            return;
        consumeOne();
        store(pagePool().make(value));
    }
}

template <typename Store>
bool readElements(const char* prompt, Store store) {
    writePrompt(prompt);
    int value;
    if (!readNumber(value))
        return false;
    consumeOne();
    store(pagePool().make(value));
    readMoreElements(store);
    return true;
}

template <typename Find, typename Use>
bool lookUpNumber(const char* prompt, Find find, Use use) {
    writePrompt(prompt);
    int number;
    if (!readNumber(number))
        return false;
    const int* found = find(number);
    use(found ? *found : number);
    return true;
}

template <typename Find, typename Insert>
bool readRelativeValues(const char* numberPrompt, const char* valuesPrompt, Find find,
                        Insert insert) {
    bool stored = false;
    bool read = lookUpNumber(numberPrompt, find, [&](const int& where) {
        writePrompt(valuesPrompt);
        readMoreElements([&](int* element) {
            insert(*element, where);
            stored = true;
        });
    });
    return read && (stored || !inputEnded());
}

template <typename Store>
void storeValuesItem(const char* prompt, const char* report, MenuAction showPage, Store store) {
    if (readElements(prompt, store))
        reportDone(report, showPage);
}

template <typename Find, typename Insert>
void insertRelativeItem(const char* numberPrompt, const char* valuesPrompt, const char* report,
                        MenuAction showPage, Find find, Insert insert) {
    if (readRelativeValues(numberPrompt, valuesPrompt, find, insert))
        reportDone(report, showPage);
}

template <typename Container, typename Insert>
void insertNewContainerItem(Container&& local, const char* prompt, const char* report,
                            MenuAction showPage, Insert insert) {
    if (!readElements(prompt, [&](int* element) { local.append(*element); }))
        return;
    insert(local);
    reportDone(report, showPage);
}

template <typename Container>
void runPage(Container*& global, Container* container, const char* title,
             MenuAction showPage, MenuTable items, MenuAction endPage) {
    detail::PageScope scope;
    global = container;
    detail::showFresh(showPage);
    {
        Tester menu(title, 0, 0, 0);
        probekit::addRows(menu, items);
        menu.run();
        if (endPage)
            endPage();
        delete global;
        global = nullptr;
    }
}

}  // namespace boxbench

#endif
