// The format language of print and read: fields of days, shifts, hours,
// minutes, seconds and fractions between literal text.
#include "SimTime.h"
#include "SimTimeInternals.h"

#include <algorithm>
#include <climits>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace chronkit {

namespace {

enum class Field { days, shift, hour, hourOfDay, minute, second, fraction };

bool fieldOf(char letter, Field& field) {
    switch (letter) {
    case 'D': field = Field::days; return true;
    case 's': field = Field::shift; return true;
    case 'H': field = Field::hour; return true;
    case 'h': field = Field::hourOfDay; return true;
    case 'M': field = Field::minute; return true;
    case 'S': field = Field::second; return true;
    case 'F': field = Field::fraction; return true;
    default: return false;
    }
}

std::int64_t unitOf(Field field) {
    switch (field) {
    case Field::days: return fracsPerDay();
    case Field::shift: return fracsPerShift();
    case Field::hour:
    case Field::hourOfDay: return fracsPerHour();
    case Field::minute: return fracsPerMinute();
    case Field::second: return settings().fracsPerSecond;
    case Field::fraction: return 1;
    }
    return 1;
}

// The unit of the part that a field counts within; 0 for days.
std::int64_t enclosingUnitOf(Field field) {
    switch (field) {
    case Field::days: return 0;
    case Field::shift:
    case Field::hourOfDay: return fracsPerDay();
    case Field::hour: return fracsPerShift();
    case Field::minute: return fracsPerHour();
    case Field::second: return fracsPerMinute();
    case Field::fraction: return settings().fracsPerSecond;
    }
    return 0;
}

// Digits of the field's largest value; 0 for days, which have none.
int paddedWidthOf(Field field) {
    const std::int64_t enclosing = enclosingUnitOf(field);
    if (enclosing == 0)
        return 0;
    const std::int64_t unit = unitOf(field);
    std::int64_t largest = std::max<std::int64_t>((enclosing + unit - 1) / unit - 1, 0);
    int width = 1;
    while (largest >= 10) {
        largest /= 10;
        ++width;
    }
    return width;
}

std::int64_t valueOf(Field field, const Parts& parts) {
    switch (field) {
    case Field::days: return parts.days;
    case Field::shift: return parts.shift;
    case Field::hour: return parts.hour;
    case Field::hourOfDay: return parts.hourOfDay;
    case Field::minute: return parts.minute;
    case Field::second: return parts.second;
    case Field::fraction: return parts.fraction;
    }
    return 0;
}

// Walks a format, handing each literal character to text(char) and each
// field to field(Field, padded). Returns false when a handler did.
template <typename Text, typename OnField>
bool walkFormat(const char* format, Text text, OnField onField) {
    for (const char* c = format; *c != '\0'; ++c) {
        Field field;
        if (*c != '%' || c[1] == '\0') {
            if (!text(*c))
                return false;
        } else if (c[1] == '%') {
            ++c;
            if (!text('%'))
                return false;
        } else if (fieldOf(c[1], field)) {
            ++c;
            if (!onField(field, false))
                return false;
        } else if (c[1] == '0' && fieldOf(c[2], field)) {
            c += 2;
            if (!onField(field, true))
                return false;
        } else if (!text('%')) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The walk stops at the first field, if there is one.
bool hasField(const char* format) {
    return !walkFormat(format, [](char) { return true; }, [](Field, bool) { return false; });
}

namespace {

std::string formatted(std::int64_t count, const char* format) {
    const Parts parts = partsOf(count);
    std::string text;
    walkFormat(
        format,
        [&](char c) {
            text += c;
            return true;
        },
        [&](Field field, bool padded) {
            std::string digits = std::to_string(valueOf(field, parts));
            const std::size_t width = padded ? static_cast<std::size_t>(paddedWidthOf(field)) : 0;
            if (digits.size() < width)
                digits.insert(0, width - digits.size(), '0');
            text += digits;
            return true;
        });
    return text;
}

bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Digits a padded field prints and reads: the width of its largest value.
// 0 for a field that is not padded, or cannot be (days).
int fixedWidthOf(Field field, bool padded) { return padded ? paddedWidthOf(field) : 0; }

// For each field of a format in turn, the digits that the padded fields
// standing right behind it (no text between) take together. An unpadded
// field leaves them those digits: print wrote each padded field in its full
// width, so "%D%0s%0H" reads "1234" as 1234 - the days - and 5, 6 only from
// "123456".
std::vector<int> digitsReservedBehind(const char* format) {
    std::vector<int> widths;
    std::vector<bool> textBehind;
    walkFormat(
        format,
        [&](char) {
            if (!textBehind.empty())
                textBehind.back() = true;
            return true;
        },
        [&](Field field, bool padded) {
            widths.push_back(fixedWidthOf(field, padded));
            textBehind.push_back(false);
            return true;
        });
    std::vector<int> reserved(widths.size(), 0);
    for (std::size_t k = widths.size(); k-- > 1;)
        if (!textBehind[k - 1] && widths[k] > 0)
            reserved[k - 1] = widths[k] + reserved[k];
    return reserved;
}

// Matches the input of a stream buffer against a format; the sum of the
// fields read is the result.
class FormatReader {
public:
    explicit FormatReader(std::streambuf& from) : input(from) {}

    bool read(const char* format, Int128& sum) {
        sum = 0;
        const std::vector<int> reserved = digitsReservedBehind(format);
        std::size_t index = 0;
        return walkFormat(
            format, [&](char c) { return literal(c); },
            [&](Field field, bool padded) {
                long long value;
                if (!number(field, fixedWidthOf(field, padded), reserved[index++], value))
                    return false;
                sum += Int128{value} * unitOf(field);
                return true;
            });
    }

    bool reachedEnd() const { return ended; }

private:
    // Digits taken ahead of the field they belong to come first.
    int peek() {
        if (!ahead.empty())
            return static_cast<unsigned char>(ahead.front());
        const int c = input.sgetc();
        if (c == std::char_traits<char>::eof())
            ended = true;
        return c;
    }

    int take() {
        if (ahead.empty())
            return input.sbumpc();
        const int c = static_cast<unsigned char>(ahead.front());
        ahead.erase(0, 1);
        return c;
    }

    bool literal(char expected) {
        if (isSpace(static_cast<unsigned char>(expected))) {
            while (isSpace(peek()))
                take();
            return true;
        }
        if (peek() != static_cast<unsigned char>(expected))
            return false;
        take();
        return true;
    }

    // A fixed-width field takes at most its width of digits; any other takes
    // all digits but those the padded fields behind it need (at least one).
    bool number(Field field, int width, int reserved, long long& value) {
        bool negative = false;
        if (field == Field::days && (peek() == '-' || peek() == '+'))
            negative = take() == '-';
        std::string digits;
        while ((width == 0 || static_cast<int>(digits.size()) < width) && isDigit(peek()))
            digits += static_cast<char>(take());
        if (width == 0 && reserved > 0) {
            const std::size_t kept =
                std::max<std::size_t>(1, digits.size() > static_cast<std::size_t>(reserved)
                                             ? digits.size() - reserved
                                             : 0);
            if (kept < digits.size()) {
                ahead.insert(0, digits, kept, std::string::npos);
                digits.resize(kept);
            }
        }
        long long magnitude = 0;
        for (char digit : digits) {
            magnitude = magnitude * 10 + (digit - '0');
            if (magnitude > Int128{INT_MAX} + 1)
                return false;
        }
        value = negative ? -magnitude : magnitude;
        return !digits.empty() && value >= INT_MIN && value <= INT_MAX;
    }

    std::streambuf& input;
    std::string ahead;
    bool ended = false;
};

}  // namespace

}  // namespace chronkit

using namespace chronkit;

std::ostream& SimTime::print(std::ostream& out, const char* format) const {
    return out << formatted(count, format ? format : OutputFormat());
}

std::istream& SimTime::read(std::istream& in, const char* format) {
    if (format == nullptr)
        format = InputFormat();
    std::istream::sentry guard(in);
    if (!guard)
        return in;
    if (!hasField(format)) {
        in.setstate(std::ios_base::failbit);
        return in;
    }
    FormatReader reader(*in.rdbuf());
    Int128 sum = 0;
    const bool matched = reader.read(format, sum);
    if (matched)
        count = clamped(sum);
    std::ios_base::iostate state = reader.reachedEnd() ? std::ios_base::eofbit
                                                       : std::ios_base::goodbit;
    if (!matched)
        state |= std::ios_base::failbit;
    in.setstate(state);
    return in;
}

std::ostream& operator<<(std::ostream& out, const SimTime& time) {
    return time.print(out, SimTime::OutputFormat());
}

std::istream& operator>>(std::istream& in, SimTime& time) {
    return time.read(in, SimTime::InputFormat());
}
