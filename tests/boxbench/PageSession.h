#ifndef TESTS_BOXBENCH_PAGESESSION_H
#define TESTS_BOXBENCH_PAGESESSION_H

// Scripted sessions of one boxbench page. A page's tests derive a fixture
// from PageSession, naming the page's kind (the name its print starts with
// and the label of its main-menu item) and the drawing of its menu; the
// steps of a session are then built from the fixture's shapes.

#include "Session.h"
#include "SessionScript.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace boxbench_sessions {

// One step of a session: what is typed, and everything the console writes
// in answer up to the next "Choice: ".
using testing_support::Step;

// The prompts an item writes before its report: none ("" or {}), one, or
// several in order ({first, second}).
struct Prompts {
    Prompts() = default;
    Prompts(const char* prompt) : Prompts(std::string(prompt)) {}
    Prompts(const std::string& prompt);
    Prompts(std::initializer_list<std::string> prompts) : texts(prompts) {}
    std::vector<std::string> texts;
};

class PageSession;

// An item's step, its parts named as it is written:
//   item("3\n1 2 3\n").prompts(push).reports("push () completed").shows("3,?,?", 3)
// what is typed, the prompts the item writes (none if not named), the note a
// refused value left for the report (notes), the report, the page's print
// after it (body and number of elements) and the menu drawn next (then; the
// page's own if not named).
class ItemStep {
public:
    ItemStep(const PageSession& session, std::string input);

    ItemStep& prompts(const Prompts& texts);
    ItemStep& notes(const std::string& note);
    ItemStep& reports(const std::string& text);
    ItemStep& shows(const std::string& body, int entries);
    ItemStep& then(const std::string& menu);

    operator Step() const;

private:
    const PageSession& page;
    std::string typed;
    Prompts written;
    std::string note;
    std::string report;
    std::string body;
    int entries = 0;
    std::string menu;
};

class PageSession : public ::testing::Test {
    friend class ItemStep;

protected:
    PageSession(std::string kind, std::string pageMenu);

    // As a step's output, or part of one: the drawing of the main menu,
    // whose other items are not the page's business. It is taken from a run
    // of the console.
    static inline const std::string mainMenu = "<main menu>";
    static inline const std::string notANumber = "not a number: input ignored\n";
    static inline const std::string notAnIndex = "not a valid index: input ignored\n";
    static inline const std::string keyWithoutValue = "a key without a value: ignored\n";

    // What newScreen() writes at a terminal. The steps below place it where
    // the console clears the screen; piped sessions expect it nowhere.
    static inline const std::string screenClear = "\033[H\033[2J";

    // The start of a session: the screen is cleared, then the main menu.
    static inline const Step programStart = {"", screenClear + mainMenu};

    // What enters the page from the main menu: the number of the item
    // labelled with the kind's name, found in the drawing, and a line end.
    std::string enterPage() const;

    // "<kind> = [" body "], <entries> elements, [not ]empty" and two line ends.
    std::string print(const std::string& body, int entries) const;

    // Entering the page or a sub-menu, and leaving a sub-menu: three line
    // ends, the print, then the menu shown next (the page's by default).
    Step framed(const std::string& input, const std::string& body, int entries) const;
    Step framed(const std::string& input, const std::string& body, int entries,
                const std::string& menu) const;

    // An item with its prompts, its report and the print, then the menu:
    // see ItemStep.
    ItemStep item(const std::string& typed) const { return ItemStep(*this, typed); }

    // The copy and assignment items print their result, then the page's
    // container; both prints are the same.
    Step twoPrints(const std::string& input, const std::string& label, const std::string& body,
                   int entries) const;

    // A prompt answered with something that is not a number: the note, and
    // the menu again without a report (and so without a screen clear).
    Step badNumber(const std::string& input, const std::string& prompt) const;
    Step badNumber(const std::string& input, const std::string& prompt,
                   const std::string& menu) const;
    // The same with another note.
    Step refused(const std::string& input, const std::string& prompt, const std::string& note,
                 const std::string& menu) const;

    // Runs every step's input as one piped session; its output must be the
    // steps' outputs in order (without screen clears) and its exit code 0.
    void expectSession(const std::vector<Step>& steps) const;

    // The same session at a terminal: the output must hold every screen
    // clear where the steps place it.
    void expectTerminalSession(const std::vector<Step>& steps) const;

    // Enters the page and types input, after which standard input ends at a
    // prompt: the program must end normally, write tail and complete nothing.
    // The session is returned for further checks.
    testing_support::SessionResult expectEndOfInput(const std::string& input,
                                                    const std::string& tail) const;

private:
    // The steps' outputs joined, the main menu's drawing put in.
    std::string expectedOutput(const std::vector<Step>& steps) const;

    std::string kindName;
    std::string pageDrawing;
};

}  // namespace boxbench_sessions

#endif
