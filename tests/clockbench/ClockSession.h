#ifndef TESTS_CLOCKBENCH_CLOCKSESSION_H
#define TESTS_CLOCKBENCH_CLOCKSESSION_H

// Scripted clockbench sessions: a Script collects what is typed and,
// alongside, everything the console must write in answer, built from the
// shapes of its frame (slot listings, menus, prompts, reports). Sessions run
// in a scratch directory of their own (where a test may put a SimTime.ini)
// with TZ=UTC, so local time is fixed.

#include "Session.h"
#include "SessionScript.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace clockbench_sessions {

// What the listing shows of each slot: "<value> = <seconds>".
using Slots = std::array<std::string, 5>;
extern const std::string zero;  // a default-constructed slot
extern const Slots zeros;

struct Menu {
    std::string title;
    std::vector<std::string> labels;
    std::string drawing() const;
};

extern const Menu mainMenu;

// Two line ends, the optional pause, one line end, the five slots, a line end.
std::string listing(const Slots& slots, bool pause);

// A session script that knows clockbench's shapes; its input and output
// grow with each step, as every console's script does.
class Script : public testing_support::Script {
public:
    Slots slots = zeros;

    // Program start: the listing with pause (answered), then the main menu.
    Script();

    // Typed text and the console's answer, appended as they are.
    void type(const std::string& typed, const std::string& answer);

    // A choice that opens a sub-menu.
    void enter(const std::string& choice, const Menu& menu);
    // Leaves the current menu with 0: the enclosing menu again, or the end
    // of the program after the main menu.
    void back();

    // An item that reads one line per prompt, reports and lists the slots
    // after a pause (answered), then shows its menu again.
    void item(const std::string& choice, const std::vector<std::string>& lines,
              const std::vector<std::string>& prompts, const std::string& report,
              const Slots& after);
    // A rearranging item: its prompt (if any) and the listing without pause.
    void rearrange(const std::string& choice, const std::string& line, const std::string& prompt,
                   const Slots& after);
    // An item whose last line cannot be read: its note, and the menu again.
    void rejected(const std::string& choice, const std::vector<std::string>& lines,
                  const std::vector<std::string>& prompts, const std::string& note);

    // The drawing of the menu shown now.
    std::string currentMenu() const;

private:
    std::vector<Menu> menus;
};

std::string prompted(const std::vector<std::string>& prompts);

extern const Menu sourcesMenu;

// In the sources menu: "convert from minutes" with minutes and index, whose
// value shows as value and seconds (stored only at an index from 0 to 4).
void convertMinutes(Script& script, const std::string& minutes, int index,
                    const std::string& value, const std::string& seconds);

class ClockSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts text into the scratch directory's SimTime.ini.
    void writeSettings(const std::string& text) const;

    testing_support::SessionResult run(const std::string& input, int timeoutSeconds = 60) const;
    // Runs the script; its output must be the script's and the exit code 0.
    void expectSession(const Script& script) const;

private:
    std::string scratch;
    std::string home;
};

}  // namespace clockbench_sessions

#endif
