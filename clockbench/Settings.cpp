// "display/alter settings": the static settings of SimTime.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

void setInputFormat() {
    char text[256];
    // At the end of input, nothing is set and nothing is reported.
    if (readFormatLine("Enter a string as new InputFormat: ", text))
        report("\t'SimTime::setInputFormat (", text, ");' returned ",
               SimTime::setInputFormat(text));
}

void inputFormat() {
    report("\t'SimTime::InputFormat ();' returned ", SimTime::InputFormat());
}

void setOutputFormat() {
    char text[256];
    if (readFormatLine("Enter a string as new OutputFormat: ", text))
        report("\t'SimTime::setOutputFormat (", text, ");' returned ",
               SimTime::setOutputFormat(text));
}

void outputFormat() {
    report("\t'SimTime::OutputFormat ();' returned ", SimTime::OutputFormat());
}

// value must be a function that takes nothing and returns int; each SimTime unit below is passed
// by name as such a pointer.
void showUnit(const char* name, int (*value)()) {
    report("\t'SimTime::", name, " ();' returned ", value());
}

}  // namespace

void testSettings() {
    // The format items alternate setter and getter, so a changed format can be checked with the
    // very next item.
    runSubMenu("display/alter settings", {
        {setInputFormat, "set InputFormat"},
        {inputFormat, "InputFormat"},
        {setOutputFormat, "set OutputFormat"},
        {outputFormat, "OutputFormat"},
        {[] { showUnit("FracsPerSecond", SimTime::FracsPerSecond); }, "Fractions per Second"},
        {[] { showUnit("SecondsPerMinute", SimTime::SecondsPerMinute); }, "Seconds per Minute"},
        {[] { showUnit("SecondsPerHour", SimTime::SecondsPerHour); }, "Seconds per Hour"},
        {[] { showUnit("SecondsPerShift", SimTime::SecondsPerShift); }, "Seconds per Shift"},
        {[] { showUnit("SecondsPerDay", SimTime::SecondsPerDay); }, "Seconds per Day"},
        {[] { showUnit("DaysPerWeek", SimTime::DaysPerWeek); }, "Days per Week"},
    });
}
