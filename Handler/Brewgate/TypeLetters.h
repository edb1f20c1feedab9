#ifndef BREWGATE_TYPE_LETTERS_H
#define BREWGATE_TYPE_LETTERS_H

// The bridge's type-letter language, one row at a time. Shared by the
// descriptor builders and the argument walk, which read the same rows but
// report their errors with texts of their own.

#include <cstddef>
#include <string>
#include <string_view>

namespace brewgate {

struct LetterRow {
    enum Kind {
        Primitive,           // Z B C S I L F D
        String,              // J G ;
        Object,              // J name ;
        ArrayMark,           // [ (the row after it names the element type)
        Nothing,             // V v
        Native,              // N c|s|i|l|f|d|g
        NativeArray,         // N a c|s|i|l|f|d
        UnknownLetter,       // errors from here on
        UnknownNative,       // N followed by a letter not listed
        UnknownNativeArray,  // N a followed by a letter not listed
        MissingSemicolon     // J name running to the end
    };
    LetterRow(Kind kind, std::size_t length = 1, char letter = '\0', std::size_t errorAt = 0)
        : kind(kind), length(length), letter(letter), errorAt(errorAt) {}

    Kind kind;
    std::size_t length;         // letters the row takes
    char letter;                // the type letter (Primitive, Native, NativeArray) or the faulty one
    std::size_t errorAt;        // index of the letter an error message names
    std::string_view name;      // Object: the class name without ';'

    bool isError() const { return kind >= UnknownLetter; }
    bool isNative() const { return kind == Native || kind == NativeArray; }
    int count() const { return kind == ArrayMark || kind == Nothing ? 0 : 1; }
};

inline bool isPrimitiveLetter(char c) {
    return std::string_view("ZBCSILFD").find(c) != std::string_view::npos && c != '\0';
}

inline bool isNativeElementLetter(char c) {
    return std::string_view("csilfd").find(c) != std::string_view::npos && c != '\0';
}

inline char letterAt(std::string_view letters, std::size_t at) {
    return at < letters.size() ? letters[at] : '\0';
}

inline LetterRow readRow(std::string_view letters, std::size_t at) {
    const char c = letters[at];
    if (isPrimitiveLetter(c))
        return {LetterRow::Primitive, 1, c};
    switch (c) {
    case '[':
        return {LetterRow::ArrayMark};
    case 'V':
    case 'v':
        return {LetterRow::Nothing};
    case 'J': {
        if (letters.substr(at + 1, 2) == "G;")
            return {LetterRow::String, 3};
        std::size_t semicolon = letters.find(';', at + 1);
        if (semicolon == std::string_view::npos)
            return {LetterRow::MissingSemicolon, letters.size() - at, c, at};
        LetterRow row{LetterRow::Object, semicolon - at + 1};
        row.name = letters.substr(at + 1, semicolon - at - 1);
        return row;
    }
    case 'N': {
        const char next = letterAt(letters, at + 1);
        if (next == 'a') {
            const char element = letterAt(letters, at + 2);
            if (isNativeElementLetter(element))
                return {LetterRow::NativeArray, 3, element};
            return {LetterRow::UnknownNativeArray, 3, element, at + 2};
        }
        if (isNativeElementLetter(next) || next == 'g')
            return {LetterRow::Native, 2, next};
        return {LetterRow::UnknownNative, 2, next, at};
    }
    default:
        return {LetterRow::UnknownLetter, 1, c, at};
    }
}

// The Java type a native letter becomes (l is narrowed to int).
inline std::string nativeDescriptor(char letter) {
    switch (letter) {
    case 'c': return "C";
    case 's': return "S";
    case 'f': return "F";
    case 'd': return "D";
    case 'g': return "Ljava/lang/String;";
    default: return "I";  // i, l
    }
}

// The descriptor text of an accepted row (L is Java's long, JNI's J).
inline std::string descriptorOf(const LetterRow& row) {
    switch (row.kind) {
    case LetterRow::Primitive: return row.letter == 'L' ? "J" : std::string(1, row.letter);
    case LetterRow::String: return "Ljava/lang/String;";
    case LetterRow::Object: return "L" + std::string(row.name) + ";";
    case LetterRow::ArrayMark: return "[";
    case LetterRow::Native: return nativeDescriptor(row.letter);
    case LetterRow::NativeArray: return "[" + nativeDescriptor(row.letter);
    default: return "";
    }
}

inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

// The lines every letter error starts or ends with, under the function
// that found it (BrewgateSignature.cpp):
//   "Falsche Signatur für die Methode <m>", "der Klasse <c>"
void traceWrongSignature(const char* function, const char* className, const char* methodName);
//   "Signatur: <letters>" asWhat shown "> an Stelle <index + 1>"
void traceUnknown(const char* function, std::string_view letters, const std::string& shown,
                  std::size_t index, const char* asWhat = " unbekannt ist: <");

// A letter as a message shows it: nothing for the end of the text.
inline std::string shownLetter(char c) { return c == '\0' ? std::string() : std::string(1, c); }

}  // namespace brewgate

#endif
