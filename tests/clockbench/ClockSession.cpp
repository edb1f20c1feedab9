/*
 * Builds the exact console transcript expected from clockbench and runs sessions against it.
 * Script keeps a stack of open menus and the text of the five slots. Each step appends what is
 * typed and the answer, which is composed from listing, prompted and Menu::drawing. item,
 * rearrange and convertMinutes replace the slots first, so the listing shows values after the
 * step. ClockSession moves into a scratch directory with the UTC zone in SetUp and undoes this in
 * TearDown. expectSession compares a run's output and exit code with a Script.
 */
#include "ClockSession.h"

#include "TestEnvironment.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace clockbench_sessions {

const std::string zero = "0:0:0:00:00:000 = 0";
const Slots zeros = {zero, zero, zero, zero, zero};

const Menu mainMenu = {"Testing the SimTime-module",
                       {"rearrange Tn", "constructors", "relational & equality operators",
                        "arithmetic operators", "extracting parts", "conversions to other bases",
                        "conversions from various sources", "input/output operations",
                        "display/alter settings"}};

namespace {
const std::string pause = "-- press Enter to continue --\n";
}

// Labels are numbered from 1, so mainMenu draws "  1  rearrange Tn" through "  9  display/alter
// settings", and 0 is always Back.
std::string Menu::drawing() const {
    std::string text = title + "\n";
    for (std::size_t i = 0; i < labels.size(); ++i)
        text += "  " + std::to_string(i + 1) + "  " + labels[i] + "\n";
    return text + "  0  Back\nChoice: ";
}

std::string listing(const Slots& slots, bool paused) {
    // The pause text appears only when paused is true, and the script must then type an extra line
    // end to answer it.
    std::string text = "\n\n" + std::string(paused ? pause : "") + "\n";
    for (std::size_t i = 0; i < slots.size(); ++i)
        text += "\tT" + std::to_string(i) + " = " + slots[i] + "\n";
    return text + "\n";
}

// Each prompt is preceded by two line ends; an empty list gives an empty string.
std::string prompted(const std::vector<std::string>& prompts) {
    std::string text;
    for (const std::string& prompt : prompts)
        text += "\n\n" + prompt;
    return text;
}

namespace {
std::string typedLines(const std::string& choice, const std::vector<std::string>& lines) {
    std::string text = choice + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
}  // namespace

// menus starts holding the main menu, so currentMenu has a back() to draw. The first typed "\n"
// answers the start-up pause.
Script::Script() : menus{mainMenu} { type("\n", listing(slots, true) + mainMenu.drawing()); }

void Script::type(const std::string& typed, const std::string& answer) { add({typed, answer}); }

std::string Script::currentMenu() const { return menus.back().drawing(); }

void Script::enter(const std::string& choice, const Menu& menu) {
    menus.push_back(menu);
    type(choice + "\n", listing(slots, false) + currentMenu());
}

void Script::back() {
    menus.pop_back();
    // Popping the main menu ends the program, which then writes only two line ends after the 0.
    if (menus.empty())
        type("0\n", "\n\n");
    else
        type("0\n", listing(slots, false) + currentMenu());
}

void Script::item(const std::string& choice, const std::vector<std::string>& lines,
                  const std::vector<std::string>& prompts, const std::string& report,
                  const Slots& after) {
    // The slots are replaced before the answer is built, so the listing shows the values after the
    // item.
    slots = after;
    // The extra "\n" answers the pause shown in this listing.
    type(typedLines(choice, lines) + "\n",
         prompted(prompts) + "\n\n" + report + "\n" + listing(slots, true) + currentMenu());
}

void Script::rearrange(const std::string& choice, const std::string& line,
                       const std::string& prompt, const Slots& after) {
    slots = after;
    // With an empty line only the choice is typed. Its listing has no pause, so nothing more is
    // typed.
    type(typedLines(choice, line.empty() ? std::vector<std::string>{} : std::vector{line}),
         (prompt.empty() ? "" : prompted({prompt})) + listing(slots, false) + currentMenu());
}

void Script::rejected(const std::string& choice, const std::vector<std::string>& lines,
                      const std::vector<std::string>& prompts, const std::string& note) {
    // No listing is written and the slots stay as they were.
    type(typedLines(choice, lines), prompted(prompts) + note + "\n" + currentMenu());
}

const Menu sourcesMenu = {"testing conversions from various sources",
                          {"convert from minutes", "convert from hours", "convert system clock",
                           "convert a time_t", "convert a system date"}};

void convertMinutes(Script& script, const std::string& minutes, int index,
                    const std::string& value, const std::string& seconds) {
    Slots after = script.slots;
    // An index outside 0 to 4, such as 5, is still typed, but the slots are left unchanged.
    if (index >= 0 && index < 5)
        after[index] = value + " = " + seconds;
    script.item("1", {minutes, std::to_string(index)},
                {"Enter 1 double as minutes: ",
                 "Enter the index of T, where the value should be stored: "},
                "\t'SimTime::convertMinutes (" + minutes + ");' returned " + value, after);
}

void ClockSession::SetUp() {
    scratch = testing_support::makeScratchDirectory("clockbench-session");
    home = std::filesystem::current_path().string();
    // Each TEST runs in a process of its own, so the working directory and
    // the zone set here are the session's alone; the console inherits both.
    std::filesystem::current_path(scratch);
    testing_support::useTimeZone("UTC");
}

void ClockSession::TearDown() {
    // The settings file is removed first, because filesystem::remove on the directory fails while
    // it is not empty.
    std::remove((scratch + "/SimTime.ini").c_str());
    std::error_code ignored;
    // The error_code overloads keep a failed restore or removal from throwing during teardown.
    std::filesystem::current_path(home, ignored);
    std::filesystem::remove(scratch, ignored);
}

void ClockSession::writeSettings(const std::string& text) const {
    // The stream truncates any earlier SimTime.ini, so the file holds only this text.
    std::ofstream(scratch + "/SimTime.ini") << text;
}

testing_support::SessionResult ClockSession::run(const std::string& input,
                                                 int timeoutSeconds) const {
    return testing_support::runSession(CLOCKBENCH, input, timeoutSeconds);
}

void ClockSession::expectSession(const Script& script) const {
    const testing_support::SessionResult session = run(script.input);
    // Both checks are EXPECT, so a wrong exit code and wrong output are reported together.
    EXPECT_EQ(session.exitCode, 0);
    EXPECT_EQ(session.output, script.output);
}

}  // namespace clockbench_sessions
