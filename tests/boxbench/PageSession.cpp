/*
 * Builds the expected output of scripted boxbench sessions and compares it with real console runs.
 * The main menu's drawing and the page's item number are discovered once per kind by running the
 * console; steps use the mainMenu placeholder, which expectedOutput swaps for that drawing. Piped
 * sessions drop every screen clear from the expected text, while terminal sessions keep them.
 */
#include "PageSession.h"

#include "TerminalSession.h"

#include <cctype>
#include <map>
#include <utility>

using testing_support::runSession;
using testing_support::runTerminalSession;

namespace boxbench_sessions {
namespace {

// expectSession asserts that the discovered drawing starts with this, so the test fails before any
// step is compared.
const std::string mainTitle = "\n\n\nTesting the Structures-subsystem\n";

// The main menu's drawing and the number of one of its items ("" when no
// item carries the label).
struct MainMenu {
    std::string drawing;
    std::string number;
};

bool allDigits(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The drawing comes from a session that leaves at once; an item line is
// two blanks, the number, two blanks and the label, which must match whole
// ("Array" is not the item "DynArray").
MainMenu discoverMainMenu(const std::string& label) {
    // Typing 0 leaves at once, so the output is just the main menu; the drawing keeps it up to and
    // including the first "Choice: " (8 characters).
    const std::string output = runSession(BOXBENCH, "0\n").output;
    MainMenu found{output.substr(0, output.find("Choice: ") + 8), ""};
    for (const std::string& line : testing_support::linesOf(found.drawing)) {
        if (line.rfind("  ", 0) != 0)
            continue;
        // For "  3  Queue" the gap is at 3, the number is "3", and the rest must equal the label
        // exactly.
        const std::size_t gap = line.find("  ", 2);
        if (gap == std::string::npos || line.substr(gap + 2) != label)
            continue;
        const std::string number = line.substr(2, gap - 2);
        // A later matching line overwrites an earlier one.
        if (allDigits(number))
            found.number = number;
    }
    return found;
}

// The search resumes after the inserted text, so a replacement that contains from is not
// rescanned.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void expectOutput(const testing_support::SessionResult& session, const std::string& expected) {
    EXPECT_EQ(session.exitCode, 0);
    EXPECT_EQ(session.output, expected);
}

// Discovery runs the console once per label; std::map keeps element references valid across later
// insertions, so the returned reference stays usable.
const MainMenu& mainMenuFor(const std::string& label) {
    static std::map<std::string, MainMenu> known;
    auto at = known.find(label);
    if (at == known.end())
        at = known.emplace(label, discoverMainMenu(label)).first;
    return at->second;
}

}  // namespace

// An empty prompt means none, so "" gives the same as {}.
Prompts::Prompts(const std::string& prompt) {
    if (!prompt.empty())
        texts.push_back(prompt);
}

PageSession::PageSession(std::string kind, std::string pageMenu)
    : kindName(std::move(kind)), pageDrawing(std::move(pageMenu)) {}

std::string PageSession::enterPage() const { return mainMenuFor(kindName).number + "\n"; }

// Kind Queue with body "1,?,?" and 3 entries gives "Queue = [1,?,?], 3 elements, not empty"; 0
// entries reads "0 elements, empty".
std::string PageSession::print(const std::string& body, int entries) const {
    return kindName + " = [" + body + "], " + std::to_string(entries) + " elements, " +
           (entries > 0 ? "not " : "") + "empty\n\n";
}

Step PageSession::framed(const std::string& input, const std::string& body, int entries) const {
    return framed(input, body, entries, pageDrawing);
}

Step PageSession::framed(const std::string& input, const std::string& body, int entries,
                         const std::string& menu) const {
    return {input, screenClear + "\n\n\n" + print(body, entries) + menu};
}

// Unnamed parts stay empty, entries start at zero, and the next menu is the page's.
ItemStep::ItemStep(const PageSession& session, std::string input)
    : page(session), typed(std::move(input)), menu(session.pageDrawing) {}

ItemStep& ItemStep::prompts(const Prompts& texts) {
    written = texts;
    return *this;
}

ItemStep& ItemStep::notes(const std::string& text) {
    note = text;
    return *this;
}

ItemStep& ItemStep::reports(const std::string& text) {
    report = text;
    return *this;
}

ItemStep& ItemStep::shows(const std::string& printedBody, int printedEntries) {
    body = printedBody;
    entries = printedEntries;
    return *this;
}

ItemStep& ItemStep::then(const std::string& nextMenu) {
    menu = nextMenu;
    return *this;
}

// The screen clear follows the prompts, so at a terminal they are wiped, while the note, written
// after the clear, stays at the start of the report.
ItemStep::operator Step() const {
    std::string output;
    for (const std::string& prompt : written.texts)
        output += "\n\n" + prompt;
    return {typed, output + PageSession::screenClear + note + "\n" + report + "\n\n" +
                       page.print(body, entries) + menu};
}

Step PageSession::twoPrints(const std::string& input, const std::string& label,
                            const std::string& body, int entries) const {
    const std::string printed = print(body, entries);
    return {input, screenClear + "\n" + label + " returned " + printed + printed + pageDrawing};
}

Step PageSession::badNumber(const std::string& input, const std::string& prompt) const {
    return badNumber(input, prompt, pageDrawing);
}

Step PageSession::badNumber(const std::string& input, const std::string& prompt,
                            const std::string& menu) const {
    return refused(input, prompt, notANumber, menu);
}

Step PageSession::refused(const std::string& input, const std::string& prompt,
                          const std::string& note, const std::string& menu) const {
    return {input, "\n\n" + prompt + note + menu};
}

std::string PageSession::expectedOutput(const std::vector<Step>& steps) const {
    std::string expected = testing_support::Script(steps).output;
    replaceAll(expected, mainMenu, mainMenuFor(kindName).drawing);
    return expected;
}

void PageSession::expectSession(const std::vector<Step>& steps) const {
    const MainMenu& main = mainMenuFor(kindName);
    // Asserted before the run, so a failed discovery stops the test and shows the drawing.
    ASSERT_EQ(main.drawing.rfind(mainTitle, 0), 0u) << main.drawing;
    ASSERT_FALSE(main.number.empty()) << main.drawing;
    std::string expected = expectedOutput(steps);
    // Stripped after the text is built, since a piped console writes no screen clears.
    replaceAll(expected, screenClear, "");
    expectOutput(runSession(BOXBENCH, testing_support::Script(steps).input), expected);
}

void PageSession::expectTerminalSession(const std::vector<Step>& steps) const {
    if constexpr (!testing_support::terminalSessionsAvailable) {
        GTEST_SKIP() << "no terminal sessions on this platform";
    } else {
        ASSERT_FALSE(mainMenuFor(kindName).number.empty()) << mainMenuFor(kindName).drawing;
        expectOutput(runTerminalSession(BOXBENCH, testing_support::Script(steps).input),
                     expectedOutput(steps));
    }
}

testing_support::SessionResult PageSession::expectEndOfInput(const std::string& input,
                                                             const std::string& tail) const {
    SCOPED_TRACE("after entering the page: " + input);
    const MainMenu& main = mainMenuFor(kindName);
    // EXPECT, not ASSERT: gtest's fatal assertions need a void function, and this one returns the
    // session.
    EXPECT_FALSE(main.number.empty()) << main.drawing;
    // Nothing leaves the page, so standard input ends at whatever prompt the typed input left
    // open.
    const auto session = runSession(BOXBENCH, enterPage() + input);
    EXPECT_EQ(session.exitCode, 0);
    EXPECT_NE(session.output.find(tail), std::string::npos) << session.output;
    EXPECT_EQ(session.output.find("completed"), std::string::npos) << session.output;
    return session;
}

}  // namespace boxbench_sessions
