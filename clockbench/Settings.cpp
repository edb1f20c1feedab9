// "display/alter settings": the static settings of SimTime.
#include "Console.h"
#include "Menus.h"

using namespace clockbench;

namespace {

void setInputFormat() {
    char text[256];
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

struct Unit {
    const char* name;
    int (*value)();
};

const Unit units[] = {
    {"FracsPerSecond", SimTime::FracsPerSecond},
    {"SecondsPerMinute", SimTime::SecondsPerMinute},
    {"SecondsPerHour", SimTime::SecondsPerHour},
    {"SecondsPerShift", SimTime::SecondsPerShift},
    {"SecondsPerDay", SimTime::SecondsPerDay},
    {"DaysPerWeek", SimTime::DaysPerWeek},
};

template <int unit>
void showUnit() {
    report("\t'SimTime::", units[unit].name, " ();' returned ", units[unit].value());
}

}  // namespace

void testSettings() {
    runMenu("display/alter settings", {
        {setInputFormat, "set InputFormat"},
        {inputFormat, "InputFormat"},
        {setOutputFormat, "set OutputFormat"},
        {outputFormat, "OutputFormat"},
        {showUnit<0>, "Fractions per Second"},
        {showUnit<1>, "Seconds per Minute"},
        {showUnit<2>, "Seconds per Hour"},
        {showUnit<3>, "Seconds per Shift"},
        {showUnit<4>, "Seconds per Day"},
        {showUnit<5>, "Days per Week"},
    });
}
