/*
 * Writes a SimTime as strftime would, from its own table of conversions rather than the C
 * library's. SimTime::strftime derives one CalendarFields from the count. appendFormatted walks
 * the format and copies plain text. appendConversion writes each conversion and calls back into
 * appendFormatted for composites such as %c, %D and %r. The result is built in a std::string and
 * then copied, cut to fit, into the caller's buffer.
 */
#include "SimTime.h"
#include "SimTimeInternals.h"

#include <algorithm>
#include <string>

using namespace chronkit;

namespace {

// strftime's conversions are written here rather than by the C library's
// strftime, whose set differs between platforms: the Windows runtime knows
// none of C99's additions (%e, %F, %G, %V, ...) and gives an empty text for
// the whole format when it meets one. These are C99's conversions in the C
// locale, written as glibc writes them; E and O modifiers are ignored, and
// anything else stands in the text as written.

const char* const weekDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
// Indexed by weekDay (0 Sunday) and by month - 1; %a and %b take the first three letters.
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

struct CalendarFields {
    std::int64_t year, isoYear;
    int month, monthDay, weekDay, yearDay, isoWeek;  // weekDay 0 Sunday, yearDay from 0
    int hour, minute, second;
};

// The sign goes before the padding: -5 at width 2 writes "-05", and a width of 1 never pads.
void appendNumber(std::string& out, std::int64_t value, int width, char pad = '0') {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, width - digits.size(), pad);
    if (value < 0)
        out += '-';
    out += digits;
}

void appendFormatted(std::string& out, const char* format, const CalendarFields& c);

// False for a conversion letter that is none.
bool appendConversion(std::string& out, char conversion, const CalendarFields& c) {
    // 0 and 12 both become 12, 13 becomes 1.
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    switch (conversion) {
    case 'a': out.append(weekDayNames[c.weekDay], 3); break;
    case 'A': out += weekDayNames[c.weekDay]; break;
    case 'b':
    case 'h': out.append(monthNames[c.month - 1], 3); break;
    case 'B': out += monthNames[c.month - 1]; break;
    case 'c': appendFormatted(out, "%a %b %e %H:%M:%S %Y", c); break;
    // floorDiv and floorMod keep years before 1 consistent: year -1 gives century -1 and %y 99.
    case 'C': appendNumber(out, floorDiv(c.year, 100), 1); break;
    case 'd': appendNumber(out, c.monthDay, 2); break;
    case 'D':
    case 'x': appendFormatted(out, "%m/%d/%y", c); break;
    case 'e': appendNumber(out, c.monthDay, 2, ' '); break;
    case 'F': appendFormatted(out, "%Y-%m-%d", c); break;
    case 'g': appendNumber(out, floorMod(c.isoYear, 100), 2); break;
    case 'G': appendNumber(out, c.isoYear, 1); break;
    case 'H': appendNumber(out, c.hour, 2); break;
    case 'I': appendNumber(out, hour12, 2); break;
    case 'j': appendNumber(out, c.yearDay + 1, 3); break;
    case 'm': appendNumber(out, c.month, 2); break;
    case 'M': appendNumber(out, c.minute, 2); break;
    case 'n': out += '\n'; break;
    case 'p': out += c.hour < 12 ? "AM" : "PM"; break;
    case 'r': appendFormatted(out, "%I:%M:%S %p", c); break;
    case 'R': appendFormatted(out, "%H:%M", c); break;
    case 'S': appendNumber(out, c.second, 2); break;
    case 't': out += '\t'; break;
    case 'T':
    case 'X': appendFormatted(out, "%H:%M:%S", c); break;
    case 'u': appendNumber(out, c.weekDay == 0 ? 7 : c.weekDay, 1); break;
    // Week 0 runs up to the first Sunday. If 1 January is a Monday (yearDay 0, weekDay 1) this is
    // (0 + 7 - 1) / 7 = 0; if it is a Sunday, (0 + 7 - 0) / 7 = 1.
    case 'U': appendNumber(out, (c.yearDay + 7 - c.weekDay) / 7, 2); break;
    case 'V': appendNumber(out, c.isoWeek, 2); break;
    case 'w': appendNumber(out, c.weekDay, 1); break;
    // The same count with Monday first: (weekDay + 6) % 7 makes Monday 0 and Sunday 6.
    case 'W': appendNumber(out, (c.yearDay + 7 - (c.weekDay + 6) % 7) / 7, 2); break;
    case 'y': appendNumber(out, floorMod(c.year, 100), 2); break;
    case 'Y': appendNumber(out, c.year, 1); break;
    case 'z':
    case 'Z': break;  // a SimTime has no zone
    case '%': out += '%'; break;
    default: return false;
    }
    return true;
}

void appendFormatted(std::string& out, const char* format, const CalendarFields& c) {
    for (const char* f = format; *f != '\0'; ++f) {
        // A '%' that ends the format is copied as it is. After E or O the next character is taken
        // as the conversion, but only when there is one. An unknown letter writes the '%', and the
        // loop then copies that letter as text, so "%Q" stays "%Q".
        if (*f != '%' || f[1] == '\0') {
            out += *f;
            continue;
        }
        const char* conversion = f + 1;
        if ((*conversion == 'E' || *conversion == 'O') && conversion[1] != '\0')
            ++conversion;
        if (appendConversion(out, *conversion, c))
            f = conversion;
        else
            out += *f;  // the rest follows as plain text
    }
}

}  // namespace

unsigned int SimTime::strftime(char* buffer, unsigned int size, const char* format) const {
    if (buffer == nullptr || size == 0)
        return 0;
    buffer[0] = '\0';
    if (format == nullptr)
        return 0;
    const Parts parts = partsOf(count);
    const std::int64_t day = civilDayOf(count);
    const Date date = civilFromDays(day);
    // The ISO year is the year of the Thursday in the day's Monday-to-Sunday week: for 2021-01-01,
    // a Friday, that Thursday is 2020-12-31, so %G writes 2020.
    const std::int64_t thursday = day - isoWeekDay(day) + 4;
    // isoWeekDay % 7 turns Sunday's 7 into strftime's 0.
    const CalendarFields fields{date.year,
                                civilFromDays(thursday).year,
                                date.month,
                                date.day,
                                isoWeekDay(day) % 7,
                                YearDay() - 1,
                                Week(),
                                parts.hourOfDay,
                                parts.minute,
                                parts.second};
    std::string text;
    appendFormatted(text, format, fields);
    // Text beyond size - 1 characters is cut off, and the return is the length written, so a
    // result of size - 1 may mean truncation.
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<unsigned int>(length);
}
