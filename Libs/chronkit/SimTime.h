#ifndef CHRONKIT_SIMTIME_H
#define CHRONKIT_SIMTIME_H

// chronkit: SimTime, the time of a simulation.
//
// Value
//   A SimTime is a signed 64-bit count of fractions of a second since the
//   simulation epoch. Values are kept within the range whose Days() fits an
//   int; a result beyond it (a sum, a product, a huge constructor argument)
//   holds at the nearer end of that range, so no operation overflows.
//
// Units and settings
//   SimTime::setup() reads the section [SimTime] of the settings that
//   fundakSetup() loaded (the consoles load "SimTime.ini"):
//
//     [SimTime]
//     FracsPerSecond   = 1000
//     SecondsPerMinute = 60
//     SecondsPerHour   = 3600
//     SecondsPerShift  = 28800
//     SecondsPerDay    = 86400
//     DaysPerWeek      = 7
//     Epoch            = 2000-01-01 00:00:00
//     InputFormat      = %D:%0s:%0H:%0M:%0S:%0F
//     OutputFormat     = %D:%0s:%0H:%0M:%0S:%0F
//
//   These are also the defaults, in force before setup(), after cleanup() and
//   for every key that is missing. A bad setting (a unit that is not a
//   positive number, an epoch that is not a real date and time or whose
//   year lies beyond +-2141602136, where some value's Year() would not fit
//   an int, a format without a field) writes one warning line on standard
//   error and keeps the default. The epoch is a local date and time. The units should nest
//   (minute <= hour <= shift <= day); the parts are well defined either way.
//   DaysPerWeek is reported only: the calendar's week is the ISO week.
//
// Parts
//   Parts use floor division, so a negative value has a negative Days() and
//   non-negative smaller parts, and every value is the sum of its parts:
//   SimTime(t.Days(), t.Shifts(), t.Hours(), t.Minutes(), t.Seconds(),
//   t.Fracs()) == t. Hours() is the hour within the shift; isAM() and
//   AMorPMHour() (1 to 12) use the hour of the day.
//
// Calendar
//   The calendar parts are those of the date Days() days after the epoch's
//   date, in the proleptic Gregorian calendar (year 0 precedes year 1).
//   WeekDay() is 1 (Monday) to 7 (Sunday), Week() the ISO 8601 week number
//   (1 to 53), which near New Year may belong to the neighbouring year.
//   Simulated days begin at the epoch's time of day and carry the date on
//   which they began: the calendar parts, and strftime()'s date and time of
//   day, are those of the simulated day, whatever the units make a day.
//   With an epoch at midnight (the default) a converted local date has that
//   date's calendar parts; with the epoch 2000-01-01 12:00:00 the local
//   2 January 06:00 is day 0, dated 1 January, at 18:00:00.
//
// Conversions from local time
//   convertSysDate(), converttime_t() and convertSysClock() give the local
//   date and time minus the epoch, counted on the wall clock: a date at the
//   epoch's time of day is a whole number of days after it even across a
//   daylight-saving change. convertSysDate() normalises fields out of range
//   (day 0 of March is the last day of February, month 13 is January of the
//   next year).
//
// Formats (print, read, << with OutputFormat(), >> with InputFormat())
//   %D   whole days since the epoch (negative before it)
//   %s   shift within the day      %H   hour within the shift
//   %h   hour of the day           %M   minutes within the hour
//   %S   seconds within the minute %F   fractions within the second
//   %%   a percent sign
//   A 0 between % and the letter ("%0M") pads the field with zeros to the
//   width of its largest value (2 digits for minutes, 3 for fractions with
//   the default units); %D has no largest value and is never padded. Any
//   other character stands for itself; so does a % that starts no field.
//
//   read() skips leading white space (unless the stream's skipws is off), then matches the format: a blank in
//   the format matches any white space (also none), other text must match
//   exactly, %D takes an optional sign and digits, the other fields take
//   digits only; a padded field takes at most its width of digits, so
//   "%0H%0M" reads "730" as 7 and 30. An unpadded field (%0D counts as one)
//   takes all its digits but those that the padded fields right behind it
//   (no text between) need for their widths, and at least one: "%D%0s%0H"
//   reads "1234" as 12, 3 and 4. Each field adds its number times its
//   unit, like the six-part constructor. On a mismatch (or a field beyond
//   the range of an int) the object is left unchanged and the stream's
//   failbit is set; the characters up to the mismatch are consumed.
//
//   read() gives back exactly every value that print() wrote with the same
//   format if and only if the format
//   - names days, minutes, seconds and fractions once each, and either
//     shift and hour (%s, %H) once each or the hour of the day (%h) once,
//     and no other field (with %h, SecondsPerShift must be a whole number
//     of hours), each padded or not;
//   - has no two unpadded fields with nothing or only padded fields between
//     them: "%S%F" prints 1 s 23 fractions and 12 s 3 fractions alike, so
//     no reader can tell them apart;
//   - has no text beginning with a digit right behind an unpadded field or
//     the padded fields that follow one.
//   So do the default format, "%D%0s%0H%0M%0S%0F" and "%D:%s:%H:%M:%S.%F";
//   "%D:%s:%H:%M:%S%F" does not.

#include <iosfwd>
#include <cstdint>

class SimTime {
public:
    SimTime();
    SimTime(const SimTime& other);
    ~SimTime();
    SimTime& operator=(const SimTime& other);

    SimTime(int secs, int fracs);
    SimTime(double secs);  // rounded once to the nearest fraction, like *
    // Adds up its fields in their units; any field may be negative or
    // beyond its part's range.
    SimTime(int day, int shift, int hour, int minutes, int seconds, int fractions);

    bool operator==(const SimTime& other) const;
    bool operator!=(const SimTime& other) const;
    bool operator<(const SimTime& other) const;
    bool operator<=(const SimTime& other) const;
    bool operator>(const SimTime& other) const;
    bool operator>=(const SimTime& other) const;

    SimTime operator+(const SimTime& other) const;
    SimTime operator-(const SimTime& other) const;
    SimTime operator-() const;
    // Rounded once, from the exact product or quotient, to the nearest
    // fraction (halves away from zero); an undefined result (0 / 0) is 0.
    SimTime operator*(const double& factor) const;
    SimTime operator/(const double& divisor) const;

    SimTime& operator+=(const SimTime& other);
    SimTime& operator-=(const SimTime& other);
    SimTime& operator*=(const double& factor);
    SimTime& operator/=(const double& divisor);

    int Fracs() const;
    int Seconds() const;
    int Minutes() const;
    int Hours() const;
    int AMorPMHour() const;
    int Shifts() const;
    int Days() const;
    bool isAM() const;

    int WeekDay() const;
    int Week() const;
    int MonthDay() const;
    int Month() const;
    int YearDay() const;
    int Year() const;

    double inFracs() const;
    double inSeconds() const;
    double inMinutes() const;
    double inHours() const;
    double inShifts() const;
    double inDays() const;

    static SimTime convertMinutes(double minutes);
    static SimTime convertHours(double hours);
    static SimTime convertSysClock();
    static SimTime converttime_t(long unixTime);
    static SimTime convertSysDate(int monthday, int month, int year, int hour, int minute,
                                  int second);

    // A NULL format stands for OutputFormat() or InputFormat().
    std::ostream& print(std::ostream& out, const char* format) const;
    std::istream& read(std::istream& in, const char* format);
    // Formats the calendar date and the time of day with the C library's
    // strftime conversions (%Z and %z give nothing: a SimTime has no zone).
    // The text is cut to fit and always terminated; returns its length.
    // Nothing is written when size is 0.
    unsigned int strftime(char* buffer, unsigned int size, const char* format) const;

    // A NULL format, or one without a field, is refused. Each returns the
    // format in force afterwards; the text stays valid until the next change.
    static const char* setInputFormat(const char* format);
    static const char* InputFormat();
    static const char* setOutputFormat(const char* format);
    static const char* OutputFormat();

    static int FracsPerSecond();
    static int SecondsPerMinute();
    static int SecondsPerHour();
    static int SecondsPerShift();
    static int SecondsPerDay();
    static int DaysPerWeek();

    // setup() reads the settings (see above); cleanup() restores the
    // defaults. Values stay usable before, between and after both.
    static void setup();
    static void cleanup();

private:
    static SimTime fromCount(std::int64_t count);
    std::int64_t count;  // fractions since the epoch
};

std::ostream& operator<<(std::ostream& out, const SimTime& time);
std::istream& operator>>(std::istream& in, SimTime& time);

#endif
