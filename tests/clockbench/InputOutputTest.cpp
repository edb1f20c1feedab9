// Sessions of the input/output menu, and of input that cannot be read.
#include "ClockSession.h"

#include <cstdio>

namespace clockbench_sessions {
namespace {

const Menu inputOutput = {"testing input/output operations",
                          {"read with default format", "read with format", "print with format",
                           "strftime with format", "build and print any number"}};
const Menu constructors = {"testing constructors",
                           {"T0 = SimTime ()", "T1 = SimTime (const SimTime&) [T3]",
                            "T2 = SimTime (int secs, int fracs)", "T3 = SimTime (double secs)",
                            "T4 = SimTime (int day, int...)"}};

const std::string valuePrompt = "Enter the value to read: ";
const std::string storePrompt = "Enter the index of T, where the value should be stored: ";
const std::string formatPrompt = "Enter a string as the format to use: ";
const std::string printPrompt = "Enter the index of T, whose value should be printed: ";
const std::vector<std::string> buildPrompts = {
    "Enter the index of T, whose value should be the start value: ",
    "Enter the index of T, whose value should be the step value: ",
    "Enter 1 unsigned as the # of values to print: "};
const std::string pause = "-- press Enter to continue --\n";

using ClockbenchInputOutput = ClockSession;

TEST_F(ClockbenchInputOutput, ReadPrintAndStrftime) {
    Script script;
    script.enter("8", inputOutput);
    Slots after = zeros;
    // Reading 1:2:3:04:05:006 gives 155045.006 seconds: day 1 is 86400, 2 shifts of 28800 are
    // 57600, 3:04:05 is 11045, and 006 is 6 of 1000 fractions.
    after[2] = "1:2:3:04:05:006 = 155045.006";
    script.item("1", {"1:2:3:04:05:006", "2"}, {valuePrompt, storePrompt},
                "\t'SimTime::read (cin, \"%D:%0s:%0H:%0M:%0S:%0F\");' read 1:2:3:04:05:006",
                after);
    // Index 7 stores nothing.
    script.item("2", {"%S.%0F s", "12.345 s", "7"}, {formatPrompt, valuePrompt, storePrompt},
                "\t'SimTime::read (cin, \"%S.%0F s\");' read 0:0:0:00:12:345", after);
    // T2's %0h hour is 19, which is 2 shifts of 8 hours plus the 3 hours within the shift.
    script.item("3", {"%D days and %0h:%0M", "2"}, {formatPrompt, printPrompt},
                "\t'SimTime::print (cout, \"%D days and %0h:%0M\");' printed 1 days and 19:04",
                after);
    // The empty format prints nothing, so the report line ends right after "printed ".
    script.item("3", {"", "9"}, {formatPrompt, printPrompt},
                "\t'SimTime::print (cout, \"\");' printed ", after);
    // Day 1 of T2 is printed as 2 January 2000, so day 0 is 1 January 2000, as the T0 line below
    // shows.
    script.item("4", {"%d.%m.%Y %H:%M", "2"}, {formatPrompt, printPrompt},
                "\t'SimTime::strftime (s, 40, \"%d.%m.%Y %H:%M\");' produced 02.01.2000 19:04",
                after);
    // Clamped to T0; the text is cut to the 40 characters of the buffer.
    script.item("4", {"%Y-%m-%d, %Y-%m-%d, %Y-%m-%d, %Y-%m-%d", "-5"}, {formatPrompt, printPrompt},
                "\t'SimTime::strftime (s, 40, \"%Y-%m-%d, %Y-%m-%d, %Y-%m-%d, %Y-%m-%d\");' "
                "produced 2000-01-01, 2000-01-01, 2000-01-01, 200",
                after);
    // The first back leaves the input/output menu and the second leaves the main menu, which ends
    // the session that expectSession then compares.
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchInputOutput, AFormatLineIsCutAt254Characters) {
    // 254 characters are the format, the 255th is taken as the line end, and
    // the rest of the line answers the next prompt.
    const std::string format = std::string(252, '-') + "%D";
    Script script;
    script.enter("8", inputOutput);
    script.item("3", {format + "Z3"}, {formatPrompt, printPrompt},
                "\t'SimTime::print (cout, \"" + format + "\");' printed " +
                    std::string(252, '-') + "0",
                zeros);
    script.back();
    script.back();
    expectSession(script);
}

// T1 holds one minute, the step of the listings below.
Script withOneMinuteInT1() {
    // The session stays inside the input/output menu, so callers go on from there and need two
    // backs at the end.
    Script script;
    script.enter("7", sourcesMenu);
    convertMinutes(script, "1", 1, "0:0:0:01:00:000", "60");
    script.back();
    script.enter("8", inputOutput);
    return script;
}

std::string header(const std::string& count) {
    // The start and step values are fixed to T0 holding zero and T1 holding one minute; count is
    // echoed as typed.
    return "\n\nthis will now print " + count +
           " SimTimes starting with 0:0:0:00:00:000\nand stepping with 0:0:0:01:00:000\n\n";
}

// Line k + 1 of the listing from T0 (0) in steps of one minute.
std::string stepLine(int k) {
    char line[64];
    // The index is right-aligned in 10 columns and the minutes take two digits, so the line is
    // right only while k is below 60, e.g. k = 3 gives "         4: 0:0:0:03:00:000 = 180".
    std::snprintf(line, sizeof line, "%10d: 0:0:0:%02d:00:000 = %d\n", k + 1, k, 60 * k);
    return line;
}

TEST_F(ClockbenchInputOutput, BuildAndPrintPausesBeforeEveryTwentiethLine) {
    Script script = withOneMinuteInT1();
    // The input picks item 5, start T0, step T1 and a count of 0; one Enter answers the pause
    // before the listing, and no step line or step pause is printed.
    script.type("5\n0\n1\n0\n\n",
                prompted(buildPrompts) + header("0") + "\n" + listing(script.slots, true) +
                    script.currentMenu());
    std::string lines;
    // Only k = 0, 20 and 40 get a pause, so four Enters are typed in all, counting the one for the
    // listing.
    for (int k = 0; k < 45; ++k)
        lines += (k % 20 == 0 ? pause : "") + stepLine(k);
    // A pause before lines 1, 21 and 41, and the one before the listing.
    script.type("5\n0\n1\n45\n\n\n\n\n",
                prompted(buildPrompts) + header("45") + lines + "\n" +
                    listing(script.slots, true) + script.currentMenu());
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchInputOutput, AHugeListingEndsWithTheInput) {
    Script script = withOneMinuteInT1();
    // Two pauses are answered, then the input ends.
    auto session = run(script.input + "5\n0\n1\n4000000000\n\n\n", 20);
    EXPECT_EQ(session.exitCode, 0);
    // The count does not fit a 32-bit int. The checks expect a pause after the 40th line, then the
    // listing, and no 41st line: running out of input stops the listing, and the program still
    // exits with 0.
    EXPECT_NE(session.output.find(header("4000000000") + pause + stepLine(0)), std::string::npos);
    EXPECT_NE(session.output.find(stepLine(39) + pause + "\n" + listing(script.slots, true)),
              std::string::npos);
    EXPECT_EQ(session.output.find(stepLine(40)), std::string::npos);
}

TEST_F(ClockbenchInputOutput, InputThatCannotBeReadComputesAndStoresNothing) {
    const std::string notANumber = "not a number: input ignored";
    const std::string notASimTime = "not a SimTime in that format: input ignored";
    Script script;
    script.enter("2", constructors);
    // The rest of the line goes too: "5" does not answer the next prompt.
    script.rejected("3", {"12 abc 5"},
                    {"Enter 2 ints as Seconds & Fractions for the constructor: "}, notANumber);
    script.rejected("4", {"x"}, {"Enter 1 double as Seconds for the constructor: "}, notANumber);
    script.back();
    script.enter("7", sourcesMenu);
    script.rejected("1", {"2", "first"}, {"Enter 1 double as minutes: ", storePrompt},
                    notANumber);
    // 99999999999 does not fit an int and is refused like text.
    script.rejected("4", {"99999999999"}, {"Enter 1 int > 0 as time_t: "}, notANumber);
    script.back();
    script.enter("8", inputOutput);
    script.rejected("1", {"1:2:x"}, {valuePrompt}, notASimTime);
    script.rejected("2", {"%S s", "x s"}, {formatPrompt, valuePrompt}, notASimTime);
    // The format is accepted, but "two" does not answer the index prompt.
    script.rejected("3", {"%D", "two"}, {formatPrompt, printPrompt}, notANumber);
    // A count of -1 is refused as not unsigned, after both indices were read.
    script.rejected("5", {"0", "1", "-1"}, buildPrompts, "not an unsigned number: input ignored");
    // The stream reads again after each of them.
    Slots after = zeros;
    after[0] = "0:0:0:00:01:000 = 1";
    // T0 really changes here, so the refusals above left the stream able to read.
    script.item("1", {"0:0:0:00:01:000", "0"}, {valuePrompt, storePrompt},
                "\t'SimTime::read (cin, \"%D:%0s:%0H:%0M:%0S:%0F\");' read 0:0:0:00:01:000",
                after);
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchInputOutput, EndOfInputAtAPromptEndsTheProgram) {
    const std::string typed = "\n2\n3\n12";
    auto session = run(typed);
    EXPECT_EQ(session.exitCode, 0);
    // After the half-answered prompt the constructors menu is drawn again, then the main menu, and
    // each one ends with a bare line end, so end of input backs out of every open menu.
    EXPECT_EQ(session.output,
              listing(zeros, true) + mainMenu.drawing() + listing(zeros, false) +
                  constructors.drawing() +
                  prompted({"Enter 2 ints as Seconds & Fractions for the constructor: "}) +
                  constructors.drawing() + "\n" + listing(zeros, false) + mainMenu.drawing() +
                  "\n" + "\n\n");
}

}  // namespace
}  // namespace clockbench_sessions
