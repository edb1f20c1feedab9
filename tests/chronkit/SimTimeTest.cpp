#include "SimTime.h"
#include "TestEnvironment.h"
#include "fundak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Every test runs in a process of its own; the settings start as defaults.
class SimTimeTest : public ::testing::Test {
protected:
    void SetUp() override { useZone("UTC"); }
    void TearDown() override {
        SimTime::cleanup();
        fundakCleanup();
    }
    static void useZone(const char* zone) { testing_support::useTimeZone(zone); }
};

const SimTime largest(1e30);
const SimTime smallest(-1e30);

struct PartsCase {
    SimTime time;
    int days, shift, hour, minutes, seconds, fracs;
    bool am;
    int amOrPmHour;
};

TEST_F(SimTimeTest, PartsUseFloorDivisionAndAddUpToTheValue) {
    const PartsCase cases[] = {
        {SimTime(), 0, 0, 0, 0, 0, 0, true, 12},
        {SimTime(1, 2, 3, 4, 5, 6), 1, 2, 3, 4, 5, 6, false, 7},
        {SimTime(0, 0, 0, 0, 0, -1), -1, 2, 7, 59, 59, 999, false, 11},
        {SimTime(0, 1, 4, 0, 0, 0), 0, 1, 4, 0, 0, 0, false, 12},  // noon
        {SimTime(0, 1, 3, 59, 59, 999), 0, 1, 3, 59, 59, 999, true, 11},
        {SimTime(0, 0, 0, 0, 90, 1500), 0, 0, 0, 1, 31, 500, true, 12},  // fields carry
        {SimTime(-2, 5, 0, 0, 0, 0), -1, 2, 0, 0, 0, 0, false, 4},
        {SimTime(3723, 45), 0, 0, 1, 2, 3, 45, true, 1},
        {largest, INT_MAX, 2, 7, 59, 59, 999, false, 11},
        {smallest, INT_MIN, 0, 0, 0, 0, 0, true, 12},
    };
    for (const PartsCase& c : cases) {
        const SimTime& t = c.time;
        SCOPED_TRACE(testing::Message() << t << " = " << t.inFracs());
        EXPECT_EQ(t.Days(), c.days);
        EXPECT_EQ(t.Shifts(), c.shift);
        EXPECT_EQ(t.Hours(), c.hour);
        EXPECT_EQ(t.Minutes(), c.minutes);
        EXPECT_EQ(t.Seconds(), c.seconds);
        EXPECT_EQ(t.Fracs(), c.fracs);
        EXPECT_EQ(t.isAM(), c.am);
        EXPECT_EQ(t.AMorPMHour(), c.amOrPmHour);
        EXPECT_EQ(SimTime(t.Days(), t.Shifts(), t.Hours(), t.Minutes(), t.Seconds(), t.Fracs()), t);
    }
}

TEST_F(SimTimeTest, ConstructorsAndOtherBases) {
    EXPECT_EQ(SimTime(90, 250).inFracs(), 90250);
    EXPECT_EQ(SimTime(1.0004).inFracs(), 1000);
    EXPECT_EQ(SimTime(1.0006).inFracs(), 1001);
    EXPECT_EQ(SimTime(-1.0006).inFracs(), -1001);
    const SimTime day(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(day.inFracs(), 86400000);
    EXPECT_EQ(day.inSeconds(), 86400);
    EXPECT_EQ(day.inMinutes(), 1440);
    EXPECT_EQ(day.inHours(), 24);
    EXPECT_EQ(day.inShifts(), 3);
    EXPECT_EQ(day.inDays(), 1);
    EXPECT_EQ(SimTime(0, -500).inSeconds(), -0.5);
    EXPECT_EQ(SimTime::convertMinutes(1.5), SimTime(90, 0));
    EXPECT_EQ(SimTime::convertHours(-0.5), SimTime(-1800, 0));
    EXPECT_EQ(SimTime::convertMinutes(1e-5), SimTime(0, 1));  // 0.6 fractions
}

TEST_F(SimTimeTest, ComparisonsAndArithmetic) {
    const SimTime a(10, 0), b(3, 500);
    EXPECT_TRUE(a == SimTime(10, 0) && a != b && b < a && b <= a && a > b && a >= b);
    EXPECT_FALSE(a == b || a < b || a <= b || b > a || b >= a || a != SimTime(0, 10000));
    EXPECT_TRUE(a <= a && a >= a && !(a < a) && !(a > a));
    EXPECT_EQ(a + b, SimTime(13, 500));
    EXPECT_EQ(b - a, SimTime(-6, -500));
    EXPECT_EQ(-b, SimTime(-3, -500));
    EXPECT_EQ(a * 0.25, SimTime(2, 500));
    EXPECT_EQ(a / 4.0, SimTime(2, 500));
    // Rounded to the nearest fraction, halves away from zero.
    EXPECT_EQ(SimTime(0, 3) / 2.0, SimTime(0, 2));
    EXPECT_EQ(SimTime(0, -3) / 2.0, SimTime(0, -2));
    EXPECT_EQ(SimTime(0, 1) * 0.4, SimTime());
    SimTime t = a;
    EXPECT_EQ(&(t += b), &t);
    EXPECT_EQ(t, a + b);
    EXPECT_EQ(t -= a, b);
    EXPECT_EQ(t *= 3.0, SimTime(10, 500));
    EXPECT_EQ(t /= 0.5, SimTime(21, 0));
}

// Products and quotients round once, from the exact value. Rounding it
// first to a long double turned these results, a hair below a half, into
// halves that rounded away. Expected values: the exact product or quotient
// of the count and the double (rational arithmetic), rounded half away.
TEST_F(SimTimeTest, ProductsAndQuotientsRoundOnceFromTheExactValue) {
    struct Case {
        const char* what;
        SimTime actual;
        long long fracs;
    } cases[] = {
        {"43964 * 0.4954849422254572", SimTime(0, 43964) * 0.4954849422254572, 21783},
        {"400312265 * 1.6285563358894337", SimTime(0, 400312265) * 1.6285563358894337,
         651931075},
        {"-61395 * -2.8616255395390504", SimTime(0, -61395) * -2.8616255395390504, 175689},
        {"2089388 / 0.45981002083065353", SimTime(0, 2089388) / 0.45981002083065353, 4544024},
        {"-615738185773 / -1.1197812635220388",
         SimTime(-615738185, -773) / -1.1197812635220388, 549873627851},
        {"80876 / 0.40023258978831855", SimTime(0, 80876) / 0.40023258978831855, 202072},
        {"hours 197.0685751388889", SimTime::convertHours(197.0685751388889), 709446870},
        {"hours 45.45730236111111", SimTime::convertHours(45.45730236111111), 163646288},
        {"hours 46.13834541666667", SimTime::convertHours(46.13834541666667), 166098043},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual.inFracs(), static_cast<double>(c.fracs)) << c.what;
}

TEST_F(SimTimeTest, ResultsBeyondTheRangeHoldAtItsEnds) {
    EXPECT_EQ(largest.Days(), INT_MAX);
    EXPECT_EQ(smallest.Days(), INT_MIN);
    EXPECT_EQ(largest + largest, largest);
    EXPECT_EQ(smallest - largest, smallest);
    EXPECT_EQ(-smallest, largest);
    EXPECT_EQ(largest * 1e300, largest);
    EXPECT_EQ(largest * -1e300, smallest);
    EXPECT_EQ(SimTime(0, 1) / 0.0, largest);
    EXPECT_EQ(SimTime() / 0.0, SimTime());  // undefined: 0
    EXPECT_EQ(SimTime(INT_MAX, 0, 0, 0, 0, 0) + SimTime(1, 0, 0, 0, 0, 0), largest);
    EXPECT_EQ(SimTime(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX), largest);
    EXPECT_EQ(SimTime::convertHours(-1e300), smallest);
}

struct CalendarCase {
    int days;  // since the epoch 2000-01-01
    int year, month, monthDay, yearDay, weekDay, week;
};

TEST_F(SimTimeTest, CalendarPartsFollowTheGregorianCalendar) {
    const CalendarCase cases[] = {
        {0, 2000, 1, 1, 1, 6, 52},          // a Saturday in the last week of 1999
        {59, 2000, 2, 29, 60, 2, 9},        // a leap day of a year divisible by 400
        {60, 2000, 3, 1, 61, 3, 9},
        {365, 2000, 12, 31, 366, 7, 52},
        {-1, 1999, 12, 31, 365, 5, 52},
        {1826, 2004, 12, 31, 366, 5, 53},   // ISO week 53
        {1828, 2005, 1, 2, 2, 7, 53},       // still week 53 of 2004
        {1829, 2005, 1, 3, 3, 1, 1},
        {3285, 2008, 12, 29, 364, 1, 1},    // already week 1 of 2009
        {3652, 2009, 12, 31, 365, 4, 53},
        {3655, 2010, 1, 3, 3, 7, 53},
        {-36466, 1900, 2, 28, 59, 3, 9},    // 1900 was no leap year
        {-36465, 1900, 3, 1, 60, 4, 9},
        {36584, 2100, 3, 1, 60, 1, 9},
        {-146038, 1600, 2, 29, 60, 2, 9},
        {8825, 2024, 2, 29, 60, 4, 9},
        {-730119, 1, 1, 1, 1, 1, 1},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.days);
        // The time of day does not change the date.
        for (const SimTime& t : {SimTime(c.days, 0, 0, 0, 0, 0), SimTime(c.days, 2, 7, 59, 59, 999)}) {
            EXPECT_EQ(t.Year(), c.year);
            EXPECT_EQ(t.Month(), c.month);
            EXPECT_EQ(t.MonthDay(), c.monthDay);
            EXPECT_EQ(t.YearDay(), c.yearDay);
            EXPECT_EQ(t.WeekDay(), c.weekDay);
            EXPECT_EQ(t.Week(), c.week);
        }
    }
    // The far ends of the range still have a date.
    EXPECT_GT(largest.Year(), 5000000);
    EXPECT_LT(smallest.Year(), -5000000);
}

TEST_F(SimTimeTest, ConversionsFromLocalTime) {
    const SimTime leapNoon(59, 1, 4, 0, 0, 0);  // 2000-02-29 12:00:00
    EXPECT_EQ(SimTime::converttime_t(946684800), SimTime());
    EXPECT_EQ(SimTime::converttime_t(951825600), leapNoon);
    EXPECT_EQ(SimTime::convertSysDate(29, 2, 2000, 12, 0, 0), leapNoon);
    // Fields out of range are normalised like mktime does.
    EXPECT_EQ(SimTime::convertSysDate(0, 3, 2000, 12, 0, 0), leapNoon);
    EXPECT_EQ(SimTime::convertSysDate(1, 13, 1999, 0, 0, 0), SimTime());
    EXPECT_EQ(SimTime::convertSysDate(1, 1, 2000, 0, 0, -1), SimTime(0, 0, 0, 0, 0, -1000));

    const long before = static_cast<long>(std::time(nullptr));
    const SimTime now = SimTime::convertSysClock();
    const long after = static_cast<long>(std::time(nullptr));
    EXPECT_LE(SimTime::converttime_t(before), now);
    EXPECT_LE(now, SimTime::converttime_t(after));
}

TEST_F(SimTimeTest, LocalTimeCountsWallClockDays) {
    useZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(SimTime::converttime_t(946684800), SimTime(0, 0, 1, 0, 0, 0));  // 01:00 local
    // Midnight in summer is a whole number of days after the winter epoch,
    // though an hour less has passed.
    const SimTime july(182, 0, 0, 0, 0, 0);
    EXPECT_EQ(SimTime::convertSysDate(1, 7, 2000, 0, 0, 0), july);
    EXPECT_EQ(SimTime::converttime_t(962402400), july);
    EXPECT_EQ(july.Month(), 7);
    EXPECT_EQ(july.MonthDay(), 1);
}

std::string printed(const SimTime& t, const char* format) {
    std::ostringstream out;
    t.print(out, format);
    return out.str();
}

TEST_F(SimTimeTest, PrintFormats) {
    const SimTime t(12, 1, 2, 3, 4, 5);
    struct Case {
        SimTime time;
        const char* format;
        const char* text;
    } cases[] = {
        {SimTime(), "%D:%0s:%0H:%0M:%0S:%0F", "0:0:0:00:00:000"},
        {SimTime(0, -1), "%D:%0s:%0H:%0M:%0S:%0F", "-1:2:7:59:59:999"},
        {t, "%D:%0s:%0H:%0M:%0S:%0F", "12:1:2:03:04:005"},
        {t, "%D:%s:%H:%M:%S:%F", "12:1:2:3:4:5"},
        {t, "day %0D, %0h.%0M h", "day 12, 10.03 h"},
        {t, "100%% %q %", "100% %q %"},
        {t, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printed(c.time, c.format), c.text) << c.format;
}

// Prints each value with each format and reads it back with the same.
void expectEachReadsBack(std::initializer_list<const char*> formats) {
    const SimTime values[] = {SimTime(),
                              SimTime(0, -1),
                              SimTime(12, 1, 2, 3, 4, 5),
                              SimTime(-400, 0, 0, 0, 0, 1),
                              SimTime(123456, 2, 7, 59, 59, 999),
                              largest,
                              smallest};
    for (const char* format : formats) {
        for (const SimTime& value : values) {
            const std::string text = printed(value, format);
            std::istringstream in(text + "\n");
            SimTime back(5, 0);
            EXPECT_TRUE(back.read(in, format)) << format << ": " << text;
            EXPECT_EQ(back, value) << format << ": " << text;
            EXPECT_EQ(in.get(), '\n');  // nothing behind the value was taken
        }
    }
}

TEST_F(SimTimeTest, ReadGivesBackWhatPrintWrote) {
    expectEachReadsBack({"%D:%0s:%0H:%0M:%0S:%0F", "%D/%s/%H/%M/%S/%F", "%D %0h:%0M:%0S.%0F",
                         "%0F%0S%0M%0H%0s%D"});
}

// read() gives back what print() wrote for every format whose fields add
// up to the value (days, shift, hour, minutes, seconds and fractions, or
// days, hour of the day, minutes, seconds and fractions, each once) in which
// no two unpadded fields stand side by side (with only padded fields or
// nothing between them), and no text beginning with a digit follows an
// unpadded field and the padded ones behind it. An unpadded field leaves
// the padded fields right behind it their widths of digits.
TEST_F(SimTimeTest, ReadGivesBackWhatPrintWroteWithFieldsSideBySide) {
    expectEachReadsBack({"%D%0s%0H%0M%0S%0F", "%0D%0s%0H%0M%0S%0F", "%D%0s%0H:%M%0S%0F",
                         "%D%0h%0M%0S%0F", "-%D%0s%0H%0M%0S.%F", "%D:%s:%H:%M:%S.%F",
                         "%D %h%0M%0S%0F", "%D%0s%0H%0M%0S%0F:"});
}

TEST_F(SimTimeTest, ReadMatchesFormats) {
    struct Case {
        const char* format;
        const char* text;
        SimTime value;
    } cases[] = {
        {"%D:%0s:%0H:%0M:%0S:%0F", "1:0:0:75:0:0", SimTime(1, 0, 0, 75, 0, 0)},  // carries
        {"%D:%0s:%0H:%0M:%0S:%0F", " \n 3:1:2:03:04:005", SimTime(3, 1, 2, 3, 4, 5)},
        {"%D:%0s:%0H:%0M:%0S:%0F", "+2:0:0:00:00:000", SimTime(2, 0, 0, 0, 0, 0)},
        {"%D : %s", "0:1", SimTime(0, 1, 0, 0, 0, 0)},
        {"%D : %s", "0   :\t1", SimTime(0, 1, 0, 0, 0, 0)},
        {"%0H%0M", "730", SimTime(0, 0, 7, 30, 0, 0)},  // a padded field takes its width
        // An unpadded field leaves the padded ones right behind it their
        // widths (the numbers read off the digits by hand).
        {"%D%0s%0H%0M%0S%0F", "12120304005", SimTime(12, 1, 2, 3, 4, 5)},
        {"%D%0s%0H%0M%0S%0F", "-1275959999", SimTime(-1, 2, 7, 59, 59, 999)},
        {"%D%0s%0H%0M%0S%0F", "0000000000", SimTime()},
        {"%D%0s", "52", SimTime(5, 2, 0, 0, 0, 0)},
        {"%D%0s%0H:%M%0S%0F", "4321:7501002", SimTime(43, 2, 1, 75, 1, 2)},
        {"%S%0F s", "12345 s", SimTime(12, 345)},
        {"%S s", "42 s", SimTime(42, 0)},
        {"%%%S", "%7", SimTime(7, 0)},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        SimTime t;
        EXPECT_TRUE(t.read(in, c.format)) << c.format << ": " << c.text;
        EXPECT_EQ(t, c.value) << c.format << ": " << c.text;
    }
}

TEST_F(SimTimeTest, TextThatDoesNotMatchLeavesTheValueAndFails) {
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"%D:%0s:%0H:%0M:%0S:%0F", "1:2"},
        {"%D:%0s:%0H:%0M:%0S:%0F", "x"},
        {"%D:%0s:%0H:%0M:%0S:%0F", ""},
        {"%D:%0s:%0H:%0M:%0S:%0F", "1-0-0-00-00-000"},
        {"%D:%0s:%0H:%0M:%0S:%0F", "1:-2:0:00:00:000"},      // only days have a sign
        {"%D:%0s:%0H:%0M:%0S:%0F", "99999999999:0:0:00:00:000"},  // beyond an int
        {"%D:%0s", "1:"},
        {"%S s", "42 m"},
        {"no field", "no field"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        SimTime t(5, 0);
        EXPECT_FALSE(t.read(in, c.format)) << c.format << ": " << c.text;
        EXPECT_EQ(t, SimTime(5, 0)) << c.format << ": " << c.text;
    }
}

TEST_F(SimTimeTest, StreamOperatorsUseTheFormatsInForce) {
    EXPECT_STREQ(SimTime::InputFormat(), "%D:%0s:%0H:%0M:%0S:%0F");
    EXPECT_STREQ(SimTime::OutputFormat(), "%D:%0s:%0H:%0M:%0S:%0F");
    EXPECT_STREQ(SimTime::setOutputFormat("%D days"), "%D days");
    EXPECT_STREQ(SimTime::setOutputFormat("no field"), "%D days");  // refused
    EXPECT_STREQ(SimTime::setOutputFormat(nullptr), "%D days");
    EXPECT_STREQ(SimTime::setInputFormat("%S s"), "%S s");
    EXPECT_STREQ(SimTime::setInputFormat(""), "%S s");
    std::ostringstream out;
    out << SimTime(3, 0, 0, 0, 0, 0);
    EXPECT_EQ(out.str(), "3 days");
    std::istringstream in("42 s 7 s");
    SimTime first, second;
    EXPECT_TRUE(in >> first >> second);
    EXPECT_EQ(first, SimTime(42, 0));
    EXPECT_EQ(second, SimTime(7, 0));
    SimTime::cleanup();
    EXPECT_STREQ(SimTime::OutputFormat(), "%D:%0s:%0H:%0M:%0S:%0F");
}

TEST_F(SimTimeTest, StrftimeFormatsTheDateAndCutsToFit) {
    const SimTime leap(59, 1, 4, 5, 6, 0);  // 2000-02-29 12:05:06
    struct Case {
        SimTime time;
        const char* format;
        unsigned int size;
        const char* text;
    } cases[] = {
        {leap, "%Y-%m-%d %H:%M:%S", 40, "2000-02-29 12:05:06"},
        {leap, "%a %b %e %I %p, day %j", 40, "Tue Feb 29 12 PM, day 060"},
        {SimTime(1828, 0, 0, 0, 0, 0), "%A %V %G", 40, "Sunday 53 2004"},
        // Every C99 conversion, written alike on every platform (the Windows
        // runtime knows none of C99's additions); unknown ones stay as typed.
        {SimTime(1828, 0, 0, 0, 0, 0), "%G-W%V-%u %g %U %W", 40, "2004-W53-7 04 01 00"},
        {leap, "%C %D %F %g %G %h", 40, "20 02/29/00 2000-02-29 00 2000 Feb"},
        {leap, "%r|%R|%T|%u %U %w %W", 40, "12:05:06 PM|12:05|12:05:06|2 09 2 09"},
        {leap, "%c", 40, "Tue Feb 29 12:05:06 2000"},
        {leap, "%x %X %y%n%t%%", 40, "02/29/00 12:05:06 00\n\t%"},
        {leap, "%q %Ey %Od %z%Z|%", 40, "%q 00 29 |%"},
        {leap, "%Y-%m-%d", 5, "2000"},
        {leap, "%Y", 1, ""},
        {leap, "", 40, ""},
        {leap, "%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y", 40,
         "200020002000200020002000200020002000200"},
    };
    for (const Case& c : cases) {
        char buffer[48];
        std::fill(std::begin(buffer), std::end(buffer), 'X');
        const unsigned int length = c.time.strftime(buffer, c.size, c.format);
        EXPECT_STREQ(buffer, c.text) << c.format;
        EXPECT_EQ(length, std::string(c.text).size()) << c.format;
        EXPECT_EQ(buffer[c.size], 'X') << c.format;  // nothing written beyond size
    }
    char untouched = 'X';
    EXPECT_EQ(leap.strftime(&untouched, 0, "%Y"), 0u);
    EXPECT_EQ(untouched, 'X');
}

class SimTimeSettings : public SimTimeTest {
protected:
    std::string path = "chronkit-test-" + std::to_string(getpid()) + ".ini";
    void TearDown() override {
        std::remove(path.c_str());
        SimTimeTest::TearDown();
    }
    // Loads text as the settings file; returns what setup() warned.
    std::string setUpWith(const std::string& text) {
        std::ofstream(path) << text;
        fundakSetup(path.c_str());
        testing::internal::CaptureStderr();
        SimTime::setup();
        return testing::internal::GetCapturedStderr();
    }
    static void expectDefaults() {
        EXPECT_EQ(SimTime::FracsPerSecond(), 1000);
        EXPECT_EQ(SimTime::SecondsPerMinute(), 60);
        EXPECT_EQ(SimTime::SecondsPerHour(), 3600);
        EXPECT_EQ(SimTime::SecondsPerShift(), 28800);
        EXPECT_EQ(SimTime::SecondsPerDay(), 86400);
        EXPECT_EQ(SimTime::DaysPerWeek(), 7);
        EXPECT_STREQ(SimTime::InputFormat(), "%D:%0s:%0H:%0M:%0S:%0F");
        EXPECT_STREQ(SimTime::OutputFormat(), "%D:%0s:%0H:%0M:%0S:%0F");
        EXPECT_EQ(SimTime::convertSysDate(1, 1, 2000, 0, 0, 0), SimTime());
    }
};

int linesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(SimTimeSettings, DefaultsWithoutAFile) {
    fundakSetup("no-such-file.ini");
    testing::internal::CaptureStderr();
    SimTime::setup();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    expectDefaults();
}

TEST_F(SimTimeSettings, SettingsChangeUnitsEpochAndFormats) {
    EXPECT_EQ(setUpWith("[SimTime]\n"
                        "FracsPerSecond = 100\n"
                        "SecondsPerShift = 43200\n"
                        "DaysPerWeek = 5\n"
                        "Epoch = 2020-01-01 06:00:00\n"
                        "OutputFormat = %D %0h:%0M:%0S.%0F\n"),
              "");
    EXPECT_EQ(SimTime::FracsPerSecond(), 100);
    EXPECT_EQ(SimTime::SecondsPerShift(), 43200);
    EXPECT_EQ(SimTime::DaysPerWeek(), 5);
    EXPECT_EQ(SimTime(1, 5).inFracs(), 105);
    EXPECT_EQ(SimTime(0, 1, 0, 0, 0, 0).inHours(), 12);
    std::ostringstream out;
    out << SimTime(1, 1, 1, 2, 3, 4);
    EXPECT_EQ(out.str(), "1 13:02:03.04");  // two digits for a hundredth
    // Days begin at the epoch's time of day.
    const SimTime epoch = SimTime::convertSysDate(1, 1, 2020, 6, 0, 0);
    EXPECT_EQ(epoch, SimTime());
    EXPECT_EQ(SimTime::convertSysDate(2, 1, 2020, 5, 0, 0), SimTime(0, 0, 23, 0, 0, 0));
    EXPECT_EQ(epoch.Year(), 2020);
    EXPECT_EQ(epoch.WeekDay(), 3);
    SimTime::cleanup();
    expectDefaults();
}

TEST_F(SimTimeSettings, BadSettingsWarnOnceEachAndKeepTheDefaults) {
    const std::string warnings = setUpWith("[SimTime]\n"
                                           "FracsPerSecond = 0\n"
                                           "SecondsPerMinute = -60\n"
                                           "SecondsPerHour = many\n"
                                           "SecondsPerShift = 99999999999\n"
                                           "Epoch = 2001-02-29 00:00:00\n"
                                           "InputFormat = plain text\n"
                                           "OutputFormat =\n");
    EXPECT_EQ(linesIn(warnings), 7) << warnings;
    for (const char* key : {"FracsPerSecond", "SecondsPerMinute", "SecondsPerHour",
                            "SecondsPerShift", "Epoch", "InputFormat", "OutputFormat"})
        EXPECT_NE(warnings.find(std::string(key) + " = "), std::string::npos) << key;
    expectDefaults();
}

// A simulated day begins at the epoch's time of day and carries the date on
// which it began: the calendar parts and strftime's date and time of day
// are those of the simulated day, for whatever length of day the units
// give. With the epoch 2000-01-01 12:00:00 a local 2 January 06:00 lies in
// day 0, the day of 1 January, at its 18th hour. Expected: Python's
// datetime, the epoch's date plus the whole days of (local - epoch), and
// the rest as the time of day.
TEST_F(SimTimeSettings, CalendarOfAnEpochWithATimeOfDay) {
    EXPECT_EQ(setUpWith("[SimTime]\nEpoch = 2000-01-01 12:00:00\n"), "");
    struct Case {
        int monthDay, month, year, hour, minute, second;
        int days, expectedMonthDay, expectedMonth, expectedYear;
        const char* strftimeText;  // "%F %T %a %j"
    } cases[] = {
        {2, 1, 2000, 6, 0, 0, 0, 1, 1, 2000, "2000-01-01 18:00:00 Sat 001"},
        {2, 1, 2000, 12, 0, 0, 1, 2, 1, 2000, "2000-01-02 00:00:00 Sun 002"},
        {1, 1, 2000, 11, 59, 59, -1, 31, 12, 1999, "1999-12-31 23:59:59 Fri 365"},
        {1, 3, 2000, 0, 0, 0, 59, 29, 2, 2000, "2000-02-29 12:00:00 Tue 060"},
        {1, 1, 2001, 12, 0, 0, 366, 1, 1, 2001, "2001-01-01 00:00:00 Mon 001"},
        {31, 12, 1999, 12, 0, 1, -1, 31, 12, 1999, "1999-12-31 00:00:01 Fri 365"},
    };
    for (const Case& c : cases) {
        const SimTime t =
            SimTime::convertSysDate(c.monthDay, c.month, c.year, c.hour, c.minute, c.second);
        EXPECT_EQ(t.Days(), c.days) << c.strftimeText;
        EXPECT_EQ(t.MonthDay(), c.expectedMonthDay) << c.strftimeText;
        EXPECT_EQ(t.Month(), c.expectedMonth) << c.strftimeText;
        EXPECT_EQ(t.Year(), c.expectedYear) << c.strftimeText;
        char buffer[40];
        t.strftime(buffer, sizeof buffer, "%F %T %a %j");
        EXPECT_STREQ(buffer, c.strftimeText);
    }
}

// 29 February exists in the years the Gregorian rule makes leap years:
// every fourth, but of the centuries only every fourth (Python's
// calendar.isleap gave the table). An epoch on that day is kept as it
// stands; on any other year it is refused.
TEST_F(SimTimeSettings, EpochOnTheTwentyNinthOfFebruaryFollowsTheLeapYearRule) {
    struct Case {
        const char* year;
        bool leap;
    } cases[] = {
        {"2000", true},  {"2400", true},   {"1600", true},  {"0", true},     {"-400", true},
        {"2004", true},  {"-4", true},     {"1900", false}, {"2100", false}, {"1800", false},
        {"2001", false}, {"-100", false},  {"2023", false},
    };
    for (const Case& c : cases) {
        const std::string warnings =
            setUpWith(std::string("[SimTime]\nEpoch = ") + c.year + "-02-29 06:30:00\n");
        if (c.leap) {
            EXPECT_EQ(warnings, "") << c.year;
            const SimTime epoch;
            EXPECT_EQ(epoch.MonthDay(), 29) << c.year;
            EXPECT_EQ(epoch.Month(), 2) << c.year;
            EXPECT_EQ(epoch.Year(), std::stoi(c.year)) << c.year;
            EXPECT_EQ(SimTime::convertSysDate(29, 2, std::stoi(c.year), 6, 30, 0), epoch) << c.year;
        } else {
            EXPECT_EQ(linesIn(warnings), 1) << c.year;
            EXPECT_EQ(SimTime::convertSysDate(1, 1, 2000, 0, 0, 0), SimTime()) << c.year;
        }
        SimTime::cleanup();
    }
}

TEST_F(SimTimeSettings, MalformedEpochs) {
    for (const char* epoch : {"2000-13-01", "2000-01-01 24:00:00", "2000-01-01 12:00",
                              "2000-01-01 12:00:00 UTC", "yesterday", "2000-00-10",
                              // numbers beyond an int, which used to wrap into a date
                              "4294967297-01-01", "2000-4294967297-01", "2000-01-01 4294967296:00:00",
                              // years beyond the kept range
                              "-2147483648-02-29 23:59:59", "2147483647-01-01"}) {
        EXPECT_EQ(linesIn(setUpWith(std::string("[SimTime]\nEpoch = ") + epoch + "\n")), 1)
            << epoch;
        EXPECT_EQ(SimTime::convertSysDate(1, 1, 2000, 0, 0, 0), SimTime()) << epoch;
    }
    EXPECT_EQ(setUpWith("[SimTime]\nEpoch = 1999-12-31\n"), "");  // a date alone is midnight
    EXPECT_EQ(SimTime::convertSysDate(1, 1, 2000, 0, 0, 0), SimTime(1, 0, 0, 0, 0, 0));
}

// With the largest units a day holds nearly 2^62 fractions, and INT64_MIN
// lies inside a day that starts below it: the smallest value is the start
// of the first day that fits, so its parts still add up (found by the
// settings fuzz target, as a signed overflow in the parts).
TEST_F(SimTimeSettings, LargestUnitsKeepThePartsOfTheSmallestValue) {
    EXPECT_EQ(setUpWith("[SimTime]\nFracsPerSecond = 2147483647\nSecondsPerDay = 2147483647\n"), "");
    const SimTime smallestNow(-1e30);
    EXPECT_EQ(smallestNow.Days(), -2);
    EXPECT_EQ(SimTime(smallestNow.Days(), smallestNow.Shifts(), smallestNow.Hours(), smallestNow.Minutes(),
                      smallestNow.Seconds(), smallestNow.Fracs()),
              smallestNow);
    EXPECT_EQ(smallestNow - SimTime(0, 1), smallestNow);  // held at the end of the range
}

// A far epoch is kept while the year of every value, and strftime's count of
// years since 1900, fits an int (the settings fuzz target found an epoch in
// the year -2147483648 overflowing that count).
TEST_F(SimTimeSettings, FarEpochsKeepEveryYearWithinAnInt) {
    EXPECT_EQ(setUpWith("[SimTime]\nEpoch = -2000000000-03-01\n"), "");
    EXPECT_EQ(SimTime().Year(), -2000000000);
    for (const SimTime& time : {-largest, largest}) {
        char buffer[40];
        time.strftime(buffer, sizeof buffer, "%Y");
        EXPECT_EQ(std::string(buffer), std::to_string(time.Year()));
    }
    EXPECT_LT((-largest).Year(), -2005000000);
}

}  // namespace
