// Sessions through every menu of clockbench but the input/output one.
#include "ClockSession.h"

namespace clockbench_sessions {
namespace {

const Menu rearranging = {"rearranging T",
                          {"exchange # and #", "move up #", "move down #", "circle up",
                           "circle down"}};
const Menu constructors = {"testing constructors",
                           {"T0 = SimTime ()", "T1 = SimTime (const SimTime&) [T3]",
                            "T2 = SimTime (int secs, int fracs)", "T3 = SimTime (double secs)",
                            "T4 = SimTime (int day, int...)"}};
// Entered with "3" from the main menu; each of its items opens a menu of eight comparisons.
const Menu comparisons = {"testing relational & equality operators",
                          {"equality operators (==, !=)", "relational operators (<, <=)",
                           "relational operators (>, >=)"}};
// Items 1 to 4 test == on neighbouring slots and items 5 to 8 test != on the same pairs, so "8" is
// T3 != T4.
const Menu equality = {"testing equality operators",
                       {"T0 == T1", "T1 == T2", "T2 == T3", "T3 == T4", "T0 != T1", "T1 != T2",
                        "T2 != T3", "T3 != T4"}};
// This is the third item of comparisons; "2" here is T1 > T2.
const Menu greater = {"testing relational operators (1)",
                      {"T0  > T1", "T1  > T2", "T2  > T3", "T3  > T4", "T0 >= T1", "T1 >= T2",
                       "T2 >= T3", "T3 >= T4"}};
const Menu arithmetic = {"testing arithmetic operators",
                         {"addition (+, +=)", "subtraction (-, -=)", "multiplication (*, *=)",
                          "division (/, /=)", "inversion (unary -)"}};
const Menu subtraction = {"testing subtraction (-, -=)",
                          {"T0 -  T1", "T1 -  T2", "T2 -  T3", "T3 -  T4", "T0 -= T1",
                           "T1 -= T2", "T2 -= T3", "T3 -= T4"}};
const Menu multiplication = {"testing multiplication (*, *=)",
                             {"T0 *  d", "T1 *  d", "T2 *  d", "T3 *  d", "T0 *= d", "T1 *= d",
                              "T2 *= d", "T3 *= d"}};
const Menu inversion = {"testing inversion", {"-T0", "-T1", "-T2", "-T3", "-T4"}};
// Item 2k+1 opens the first list for Tk and item 2k+2 the second, so "9" and "10" are the two
// lists of T4.
const Menu parts = {"testing part extraction",
                    {"T0: Fracs () ... Days ()", "T0: Days ()  ... Year ()",
                     "T1: Fracs () ... Days ()", "T1: Days ()  ... Year ()",
                     "T2: Fracs () ... Days ()", "T2: Days ()  ... Year ()",
                     "T3: Fracs () ... Days ()", "T3: Days ()  ... Year ()",
                     "T4: Fracs () ... Days ()", "T4: Days ()  ... Year ()"}};
// Both part lists are reused with a title that names the slot, as the entries in
// PartsAndBasesOfTheSelectedSlot show.
const std::vector<std::string> fracsToDays = {"Fracs ()", "Seconds ()", "Minutes ()",
                                              "Hours ()", "isAM ()", "AMorPMHour ()",
                                              "Shifts ()", "Days ()"};
const std::vector<std::string> daysToYear = {"Days ()", "WeekDay ()", "Week ()", "MonthDay ()",
                                             "Month ()", "YearDay ()", "Year ()"};
const Menu bases = {"testing conversions to other bases", {"T0", "T1", "T2", "T3", "T4"}};
const Menu settings = {"display/alter settings",
                       {"set InputFormat", "InputFormat", "set OutputFormat", "OutputFormat",
                        "Fractions per Second", "Seconds per Minute", "Seconds per Hour",
                        "Seconds per Shift", "Seconds per Day", "Days per Week"}};

const char* const sixIntsPrompt =
    "Enter 6 ints as Day, Shift, Hour, Minutes, Seconds & Fractions for the constructor: ";

using ClockbenchSession = ClockSession;

TEST_F(ClockbenchSession, StartsWithThePausedListingAndEndsAfterTheMainMenu) {
    Script script;
    script.back();
    // Only the Enter for the starting pause and the back from the main menu are typed; the back
    // ends the program.
    EXPECT_EQ(script.output, listing(zeros, true) + mainMenu.drawing() + "\n\n");
    expectSession(script);
}

TEST_F(ClockbenchSession, EndOfInputEndsTheProgramNormally) {
    auto session = run("");
    EXPECT_EQ(session.exitCode, 0);
    // With nothing typed the output has one more line end than the session above, where the pause
    // was answered.
    EXPECT_EQ(session.output, listing(zeros, true) + mainMenu.drawing() + "\n" + "\n\n");
}

TEST_F(ClockbenchSession, Constructors) {
    Script script;
    script.enter("2", constructors);
    Slots after = zeros;
    // 250 fractions at 1000 per second add .25, and 90 seconds show as 01:30.
    after[2] = "0:0:0:01:30:250 = 90.25";
    script.item("3", {"90 250"}, {"Enter 2 ints as Seconds & Fractions for the constructor: "},
                "\t'T2 = SimTime t (90, 250);' returned 0:0:0:01:30:250 = 90.25", after);
    after[3] = "0:0:0:00:03:250 = 3.25";
    script.item("4", {"3.25"}, {"Enter 1 double as Seconds for the constructor: "},
                "\t'T3 = SimTime t (3.25);' returned 0:0:0:00:03:250 = 3.25", after);
    after[1] = after[3];
    // Item 2 asks nothing and copies T3 into T1.
    script.item("2", {}, {}, "\t'T1 = SimTime t (T3);' returned 0:0:0:00:03:250 = 3.25", after);
    // -0.001 seconds is shown as day -1 plus the rest: -86400 + 2*28800 + 7*3600 + 59*60 + 59.999
    // = -0.001.
    after[4] = "-1:2:7:59:59:999 = -0.001";
    script.item("5", {"0 0 0 0 0 -1"}, {sixIntsPrompt},
                "\t'T4 = SimTime t (0, 0, 0, 0, 0, -1);' returned -1:2:7:59:59:999 = -0.001",
                after);
    after[0] = zero;
    script.item("1", {}, {}, "\t'T0 = SimTime t;' returned 0:0:0:00:00:000 = 0", after);
    script.back();
    script.back();
    expectSession(script);
}

// Slots holding 0 to 4 minutes, stored through the in-range index rule; the
// indices 5 and -1 report the value and store nothing.
Script withMinuteSlots() {
    Script script;
    script.enter("7", sourcesMenu);
    // Nine minutes show as 09:00 = 540; with index 5 and -1 they are only reported.
    convertMinutes(script, "9", 5, "0:0:0:09:00:000", "540");
    convertMinutes(script, "9", -1, "0:0:0:09:00:000", "540");
    for (int i = 0; i < 5; ++i)
        convertMinutes(script, std::to_string(i), i, "0:0:0:0" + std::to_string(i) + ":00:000",
                       std::to_string(60 * i));
    script.back();
    return script;
}

std::string minuteSlot(int minutes) {
    // Like the slots built above, the field is right only for 0 to 9 minutes.
    return "0:0:0:0" + std::to_string(minutes) + ":00:000 = " + std::to_string(60 * minutes);
}

Slots minuteSlots(std::array<int, 5> order) {
    // order[i] is the number of minutes that Ti holds.
    Slots slots;
    for (int i = 0; i < 5; ++i)
        slots[i] = minuteSlot(order[i]);
    return slots;
}

TEST_F(ClockbenchSession, RearrangingFollowsTheIndexRules) {
    Script script = withMinuteSlots();
    ASSERT_EQ(script.slots, minuteSlots({0, 1, 2, 3, 4}));
    script.enter("1", rearranging);
    const std::string exchange = "Enter the 2 indexes of T, whose values you want to be exchanged: ";
    const std::string up = "Enter the index of T, whose value you want to be moved up: ";
    const std::string down = "Enter the index of T, whose value you want to be moved down: ";
    // Moving up index 4 puts T4's value into T0 and shifts T0 to T3 down by one; moving up index 0
    // changes nothing.
    script.rearrange("2", "7", up, minuteSlots({4, 0, 1, 2, 3}));  // clamped to 4
    script.rearrange("2", "0", up, minuteSlots({4, 0, 1, 2, 3}));
    script.rearrange("1", "2 2", exchange, minuteSlots({4, 0, 1, 2, 3}));
    // -3 and 9 swap T0 and T4: {4,0,1,2,3} becomes {3,0,1,2,4}.
    script.rearrange("1", "-3 9", exchange, minuteSlots({3, 0, 1, 2, 4}));  // 0 and 4
    // Moving down index 1 puts its value into T4 and shifts T2 to T4 up by one.
    script.rearrange("3", "1", down, minuteSlots({3, 1, 2, 4, 0}));
    // Circle up moves every value one index lower and T0's value into T4; circle down undoes it.
    script.rearrange("4", "", "", minuteSlots({1, 2, 4, 0, 3}));
    script.rearrange("5", "", "", minuteSlots({3, 1, 2, 4, 0}));
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchSession, ComparisonsInNestedMenus) {
    Script script = withMinuteSlots();
    script.enter("3", comparisons);
    script.enter("1", equality);
    // The slots hold 0 to 4 minutes, so T0 (0) differs from T1 (60).
    script.item("1", {}, {}, "\t(T0 == T1) = 0 (FALSE)", script.slots);
    script.item("8", {}, {}, "\t(T3 != T4) = 1 (TRUE)", script.slots);
    script.back();
    script.enter("3", greater);
    script.item("2", {}, {}, "\t(T1 > T2) = 0 (FALSE)", script.slots);
    script.item("8", {}, {}, "\t(T3 >= T4) = 0 (FALSE)", script.slots);
    script.back();
    script.back();
    // Four backs close equality's sibling menu, comparisons and the main menu; the first was at
    // the equality menu.
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchSession, Arithmetic) {
    Script script = withMinuteSlots();
    script.enter("4", arithmetic);
    script.enter("2", subtraction);
    // 60 - 120 = -60, shown as day -1 hour 7 59:00 within the second shift. The plain operator
    // stores nothing, so the slots stay unchanged.
    script.item("2", {}, {}, "\t(T1 - T2) = -1:2:7:59:00:000 = -60", script.slots);
    Slots after = script.slots;
    after[3] = "-1:2:7:59:00:000 = -60";
    // The compound form stores 180 - 240 into T3.
    script.item("8", {}, {}, "\t(T3 -= T4) = -1:2:7:59:00:000 = -60", after);
    script.back();
    script.enter("3", multiplication);
    const std::string factor = "Enter 1 double as factor to multiply with: ";
    // 120 seconds times 0.0125 is 1.5, reported but not stored.
    script.item("3", {"0.0125"}, {factor}, "\t(T2 * 0.0125) = 0:0:0:00:01:500 = 1.5",
                script.slots);
    after[1] = "0:0:0:02:30:000 = 150";
    // T1's 60 seconds times 2.5 is 150, stored in T1, while T3 keeps the -60 from the subtraction.
    script.item("6", {"2.5"}, {factor}, "\t(T1 *= 2.5) = 0:0:0:02:30:000 = 150", after);
    script.back();
    script.enter("5", inversion);
    // -240 is shown as day -1 with 56 minutes in the last hour; the slots are unchanged.
    script.item("5", {}, {}, "\t(-T4) = -1:2:7:56:00:000 = -240", after);
    script.back();
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchSession, PartsAndBasesOfTheSelectedSlot) {
    Script script;
    script.enter("2", constructors);
    Slots after = zeros;
    // 59*86400 + 28800 + 4*3600 + 5*60 + 6 = 5141106, plus 7 fractions.
    after[4] = "59:1:4:05:06:007 = 5141106.007";  // 2000-02-29 12:05:06.007
    script.item("5", {"59 1 4 5 6 7"}, {sixIntsPrompt},
                "\t'T4 = SimTime t (59, 1, 4, 5, 6, 7);' returned " + after[4], after);
    script.back();
    script.enter("5", parts);
    script.enter("9", {"testing Fracs () ... Days () of T4", fracsToDays});
    script.item("1", {}, {}, "\t'T4.Fracs ();' returned 7", after);
    script.item("4", {}, {}, "\t'T4.Hours ();' returned 4", after);
    script.item("5", {}, {}, "\t'T4.isAM ();' returned 0", after);
    // The hour of day is one shift of 8 plus 4 = 12, so isAM is 0 and the 12-hour value is 12.
    script.item("6", {}, {}, "\t'T4.AMorPMHour ();' returned 12", after);
    script.back();
    script.enter("10", {"testing Days () ... Year () of T4", daysToYear});
    script.item("2", {}, {}, "\t'T4.WeekDay ();' returned 2", after);
    // Day 59 counted from 0 is year day 60, counted from 1.
    script.item("6", {}, {}, "\t'T4.YearDay ();' returned 60", after);
    script.item("7", {}, {}, "\t'T4.Year ();' returned 2000", after);
    script.back();
    script.enter("1", {"testing Fracs () ... Days () of T0", fracsToDays});
    script.item("8", {}, {}, "\t'T0.Days ();' returned 0", after);
    script.back();
    script.back();
    script.enter("6", bases);
    script.enter("5", {"testing conversions of T4",
                       {"inFracs ()", "inSeconds ()", "inMinutes ()", "inHours ()",
                        "inShifts ()", "inDays ()"}});
    script.item("1", {}, {}, "\t'T4.inFracs ();' returned 5141106007", after);
    // 5141106.007 / 86400 = 59.50354175, and inFracs is the seconds times 1000.
    script.item("6", {}, {}, "\t'T4.inDays ();' returned 59.50354175", after);
    script.back();
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchSession, ConversionsFromOtherSources) {
    Script script;
    script.enter("7", sourcesMenu);
    const std::string store = "Enter the index of T, where the value should be stored: ";
    Slots after = zeros;
    // 12 hours is 43200 seconds: one shift of 8 hours plus 4 hours.
    after[0] = "0:1:4:00:00:000 = 43200";
    script.item("2", {"12", "0"}, {"Enter 1 double as hours: ", store},
                "\t'SimTime::convertHours (12);' returned 0:1:4:00:00:000", after);
    after[1] = "-10957:0:0:01:40:000 = -946684700";
    // The call shows 100 for the typed -100. 100 seconds after 1970 lies 10957 days (946684800
    // seconds) before day 0, so the slot holds 100 - 946684800.
    script.item("4", {"-100", "1"}, {"Enter 1 int > 0 as time_t: ", store},
                "\t'SimTime::converttime_t (100);' returned -10957:0:0:01:40:000", after);
    // The absolute value of the smallest int is taken beyond an int; where a
    // long has 32 bits (Windows), it holds at LONG_MAX, a second less.
    const bool wideLong = sizeof(long) > sizeof(int);
    // 2147483648 - 946684800 = 1200798848; with a 32-bit long the value is one less.
    after[2] = wideLong ? "13898:0:3:14:08:000 = 1200798848" : "13898:0:3:14:07:000 = 1200798847";
    script.item("4", {"-2147483648", "2"}, {"Enter 1 int > 0 as time_t: ", store},
                wideLong ? "\t'SimTime::converttime_t (2147483648);' returned 13898:0:3:14:08:000"
                         : "\t'SimTime::converttime_t (2147483647);' returned 13898:0:3:14:07:000",
                after);
    // 29 February 2000 is day 59 after day 0, plus 12 hours: 59*86400 + 43200 = 5140800.
    after[3] = "59:1:4:00:00:000 = 5140800";
    script.item("5", {"29 2 2000 12 0 0", "3"},
                {"Enter 6 ints as Monthday, Month, Year, Hour, Minute, Second: ", store},
                "\t'SimTime::convertSysDate (29, 2, 2000, 12, 0, 0);' returned 59:1:4:00:00:000",
                after);
    script.back();
    script.back();
    expectSession(script);
}

TEST_F(ClockbenchSession, SettingsComeFromSimTimeIni) {
    // With 100 fractions per second the fraction field prints two digits, as zeroHere shows.
    writeSettings("[SimTime]\nFracsPerSecond = 100\nOutputFormat = %D/%0h:%0M:%0S.%0F\n");
    const std::string zeroHere = "0/00:00:00.00 = 0";
    Script script;
    // The slots and the starting output are set by hand, because the starting listing already uses
    // the OutputFormat from the file.
    script.slots = {zeroHere, zeroHere, zeroHere, zeroHere, zeroHere};
    script.output = listing(script.slots, true) + mainMenu.drawing();
    script.enter("9", settings);
    script.item("5", {}, {}, "\t'SimTime::FracsPerSecond ();' returned 100", script.slots);
    script.item("10", {}, {}, "\t'SimTime::DaysPerWeek ();' returned 7", script.slots);
    script.item("4", {}, {}, "\t'SimTime::OutputFormat ();' returned %D/%0h:%0M:%0S.%0F",
                script.slots);
    const Slots plain = {"0 days = 0", "0 days = 0", "0 days = 0", "0 days = 0", "0 days = 0"};
    // From here on every slot of the listing is printed as "0 days".
    script.item("3", {"%D days"}, {"Enter a string as new OutputFormat: "},
                "\t'SimTime::setOutputFormat (%D days);' returned %D days", plain);
    // A format without a field is refused: the one in force is returned.
    script.item("1", {"no field"}, {"Enter a string as new InputFormat: "},
                "\t'SimTime::setInputFormat (no field);' returned %D:%0s:%0H:%0M:%0S:%0F",
                plain);
    // The refused set left the default InputFormat in force.
    script.item("2", {}, {}, "\t'SimTime::InputFormat ();' returned %D:%0s:%0H:%0M:%0S:%0F",
                plain);
    script.back();
    script.back();
    expectSession(script);
}

}  // namespace
}  // namespace clockbench_sessions
