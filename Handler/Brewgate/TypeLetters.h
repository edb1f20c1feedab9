#ifndef BREWGATE_TYPE_LETTERS_H
#define BREWGATE_TYPE_LETTERS_H

// The bridge's type-letter language, one whole row at a time. The one reader
// of the letters: the descriptor builders, the argument walk and the
// compile-time check of the checked calls all read rows through readRow, so
// they cannot drift apart. Everything here is constexpr and allocates
// nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace brewgate {

struct LetterRow {
    enum Kind {
        Primitive,           // Z B C S I L F D
        String,              // J G ;
        Object,              // J name ;
        Nothing,             // V v
        Native,              // N c|s|i|l|f|d|g
        NativeArray,         // N a c|s|i|l|f|d
        End,                 // the text ended after '[' marks
        UnknownLetter,       // errors from here on
        UnknownNative,       // N followed by a letter not listed
        UnknownNativeArray,  // N a followed by a letter not listed
        MissingSemicolon     // J name running to the end
    };

    Kind kind = End;
    std::size_t at = 0;          // index of the row's first letter
    std::size_t length = 0;      // letters the row takes, its '[' marks included
    std::size_t marks = 0;       // leading '[' marks: the array depth
    char letter = '\0';          // the type letter (Primitive, Native, NativeArray) or the faulty one
    std::size_t errorAt = 0;     // index of the letter an error message names
    std::string_view name;       // Object: the class name without ';'

    constexpr bool isError() const { return kind >= UnknownLetter; }
    constexpr bool isNative() const { return kind == Native || kind == NativeArray; }
    // Index of the letter after the marks, where the element row starts.
    constexpr std::size_t elementAt() const { return at + marks; }
    // Rows without a value: V, and '[' marks that run to the end.
    constexpr int count() const { return kind == Nothing || kind == End ? 0 : 1; }
    // Java byte, char, short and boolean: the argument list carries an int of
    // which only the low bits are the value.
    constexpr bool isNarrow() const {
        return marks == 0 && kind == Primitive && (letter == 'Z' || letter == 'B' || letter == 'C' || letter == 'S');
    }
    // What the argument walk of the array form accepts for '[': exactly one
    // mark before a primitive letter.
    constexpr bool isPlainArray() const { return marks == 1 && kind == Primitive; }
};

constexpr bool isPrimitiveLetter(char c) {
    return c != '\0' && std::string_view("ZBCSILFD").find(c) != std::string_view::npos;
}

constexpr bool isNativeElementLetter(char c) {
    return c != '\0' && std::string_view("csilfd").find(c) != std::string_view::npos;
}

constexpr char letterAt(std::string_view letters, std::size_t at) {
    return at < letters.size() ? letters[at] : '\0';
}

// The row without '[' marks that starts at index at.
constexpr LetterRow readElement(std::string_view letters, std::size_t at) {
    LetterRow row;
    row.at = at;
    row.length = 1;
    const char c = letterAt(letters, at);
    row.letter = c;
    if (at >= letters.size()) {
        row.kind = LetterRow::End;
        row.length = 0;
        return row;
    }
    if (isPrimitiveLetter(c)) {
        row.kind = LetterRow::Primitive;
        return row;
    }
    switch (c) {
    case 'V':
    case 'v':
        row.kind = LetterRow::Nothing;
        return row;
    case 'J': {
        if (letters.substr(at + 1, 2) == "G;") {
            row.kind = LetterRow::String;
            row.length = 3;
            return row;
        }
        const std::size_t semicolon = letters.find(';', at + 1);
        if (semicolon == std::string_view::npos) {
            row.kind = LetterRow::MissingSemicolon;
            row.length = letters.size() - at;
            row.errorAt = at;
            return row;
        }
        row.kind = LetterRow::Object;
        row.length = semicolon - at + 1;
        row.name = letters.substr(at + 1, semicolon - at - 1);
        return row;
    }
    case 'N': {
        const char next = letterAt(letters, at + 1);
        if (next == 'a') {
            row.letter = letterAt(letters, at + 2);
            row.length = at + 2 < letters.size() ? 3 : 2;
            row.kind = isNativeElementLetter(row.letter) ? LetterRow::NativeArray : LetterRow::UnknownNativeArray;
            row.errorAt = at + 2;
            return row;
        }
        row.letter = next;
        row.length = at + 1 < letters.size() ? 2 : 1;
        row.kind = isNativeElementLetter(next) || next == 'g' ? LetterRow::Native : LetterRow::UnknownNative;
        row.errorAt = at;
        return row;
    }
    default:
        row.kind = LetterRow::UnknownLetter;
        row.errorAt = at;
        return row;
    }
}

// The whole row that starts at index at: its '[' marks, then the row they
// mark. "I[" ends in a row of kind End; "[[I" is one row of two marks.
constexpr LetterRow readRow(std::string_view letters, std::size_t at) {
    std::size_t marks = 0;
    while (letterAt(letters, at + marks) == '[')
        ++marks;
    LetterRow row = readElement(letters, at + marks);
    row.at = at;
    row.marks = marks;
    row.length += marks;
    return row;
}

// The Java type a native letter becomes (l is narrowed to int).
constexpr std::string_view nativeDescriptor(char letter) {
    switch (letter) {
    case 'c': return "C";
    case 's': return "S";
    case 'f': return "F";
    case 'd': return "D";
    case 'g': return "Ljava/lang/String;";
    default: return "I";  // i, l
    }
}

// Appends the descriptor text of an accepted row without its marks (L is
// Java's long, JNI's J).
inline void appendElementDescriptor(std::string& descriptor, const LetterRow& row) {
    switch (row.kind) {
    case LetterRow::Primitive: descriptor += row.letter == 'L' ? 'J' : row.letter; break;
    case LetterRow::String: descriptor += "Ljava/lang/String;"; break;
    case LetterRow::Object:
        descriptor += 'L';
        descriptor += row.name;
        descriptor += ';';
        break;
    case LetterRow::Native: descriptor += nativeDescriptor(row.letter); break;
    case LetterRow::NativeArray:
        descriptor += '[';
        descriptor += nativeDescriptor(row.letter);
        break;
    default: break;
    }
}

// A letter as a message shows it: nothing for the end of the text.
inline std::string shownLetter(char c) { return c == '\0' ? std::string() : std::string(1, c); }

}  // namespace brewgate

#endif
