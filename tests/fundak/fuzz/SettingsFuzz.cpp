// libFuzzer target: the settings reader on arbitrary bytes. The bytes are
// the settings file; fundakSetup loads it, the getters read it back and
// SimTime::setup takes its units, epoch and formats from it, as clockbench
// does with "SimTime.ini". Then SimTime values are built, split into parts,
// printed, read back and formatted under those settings. Nothing may fault;
// values read back must be trimmed; a time printed with the default format
// must read back as itself.

#include "SimTime.h"
#include "fundak.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Swallows what it is given: the warnings about malformed lines and bad
// settings, which every other input causes. Sanitizer reports go straight
// to file descriptor 2 and still show.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The settings file: an in-memory file, named through /proc.
int settingsFile = -1;
std::string settingsPath;

void writeSettings(const std::uint8_t* data, std::size_t size) {
    check(ftruncate(settingsFile, 0) == 0);
    check(pwrite(settingsFile, data, size, 0) == static_cast<ssize_t>(size));
}

const char* const keys[] = {"FracsPerSecond", "SecondsPerMinute", "SecondsPerHour",
                            "SecondsPerShift", "SecondsPerDay", "DaysPerWeek",
                            "Epoch", "InputFormat", "OutputFormat", ""};
const char* const sections[] = {"SimTime", "", "a"};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void readBack() {
    for (const char* section : sections) {
        for (const char* key : keys) {
            const char* value = fundakString(section, key, nullptr);
            if (value != nullptr && *value != '\0')
                check(!isBlank(value[0]) && !isBlank(value[std::strlen(value) - 1]));
            fundakInt(section, key, 7);
            fundakDouble(section, key, 0.5);
        }
    }
}

void useTime(const SimTime& time) {
    const int parts[] = {time.Fracs(), time.Seconds(), time.Minutes(), time.Hours(),
                         time.AMorPMHour(), time.Shifts(), time.Days(), time.WeekDay(),
                         time.Week(), time.MonthDay(), time.Month(), time.YearDay(), time.Year()};
    check(parts[7] >= 1 && parts[7] <= 7 && parts[9] >= 1 && parts[9] <= 31 &&
          parts[10] >= 1 && parts[10] <= 12);
    check(SimTime(time.Days(), time.Shifts(), time.Hours(), time.Minutes(), time.Seconds(),
                  time.Fracs()) == time);
    std::ostringstream printed;
    printed << time;
    time.print(printed, SimTime::InputFormat());

    const char* const defaultFormat = "%D:%0s:%0H:%0M:%0S:%0F";
    std::stringstream text;
    time.print(text, defaultFormat);
    SimTime back(1, 2);
    back.read(text, defaultFormat);
    check(!text.fail() && back == time);

    char buffer[40];
    time.strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S %j %U %W %G %V %a %c");
    check(std::strlen(buffer) < sizeof buffer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static NullBuffer nothing;
    std::cerr.rdbuf(&nothing);
    settingsFile = memfd_create("settings", 0);
    check(settingsFile >= 0);
    settingsPath = "/proc/self/fd/" + std::to_string(settingsFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeSettings(data, size);
    check(fundakSetup(settingsPath.c_str()) == 1);
    readBack();
    SimTime::setup();
    check(SimTime::FracsPerSecond() > 0 && SimTime::SecondsPerDay() > 0);
    const SimTime extremes[] = {SimTime(), SimTime(86399, 999), SimTime(-1, 0),
                                SimTime(2147483647, 2147483647), -SimTime(2147483647, 2147483647),
                                SimTime(1e300), SimTime(-1e300), SimTime::convertSysDate(29, 2, 2024, 12, 0, 0)};
    for (const SimTime& time : extremes)
        useTime(time);
    SimTime::cleanup();
    fundakCleanup();
    return 0;
}
