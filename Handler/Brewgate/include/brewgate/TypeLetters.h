#ifndef BREWGATE_TYPE_LETTERS_H
#define BREWGATE_TYPE_LETTERS_H

// The bridge's type-letter language: one table of what every letter means,
// and the one reader of the letters, a whole row at a time. The descriptor
// builders, the argument walk, the array builders and the compile-time check
// of the checked calls all read rows through readRow and their meanings
// through the table, so they can differ neither in the grammar nor in what a
// letter stands for. Adding a letter is one row of the table plus, for a new
// kind of value, its conversion. Everything here is constexpr and allocates
// nothing.
//
// Installed because the checked calls (CheckedLetters.h) read the letters at
// compile time in the host's own translation unit; nothing here is host API.

#include <cstddef>
#include <string>
#include <string_view>

namespace brewgate {
namespace detail {

// The kinds of row. A letter's row kind says where it may stand: at the top
// level (Primitive, Nothing, and J for String and Object), after N (Native)
// or after N a (NativeArray).
enum class RowKind : unsigned char {
    Primitive,           // Z B C S I L F D
    String,              // J G ;
    Object,              // J name ;
    Nothing,             // V v
    Native,              // N c|s|i|l|f|d|g
    NativeArray,         // N a c|s|i|l|f|d|g
    End,                 // the text ended after '[' marks
    UnknownLetter,       // errors from here on
    UnknownNative,       // N followed by a letter not listed
    UnknownNativeArray,  // N a followed by a letter not listed
    MissingSemicolon     // J name running to the end
};

// What the variable argument list carries for a letter.
enum class Carried : unsigned char {
    Nothing,     // V: no argument
    Int,         // an int (char, short and bool arguments are promoted to it)
    Long,        // a jlong
    Double,      // a double (float arguments are promoted to it)
    NativeLong,  // the platform's long
    Text,        // const char*, native UTF-8
    Reference,   // a Java reference (jobject, jstring, an array)
    Elements     // an int count, then a pointer to that many native elements
};

// The Java type of a row's value (for N a, of its elements): what JNI
// passes for it and which jvalue member holds it.
enum class JavaType : unsigned char { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, String, Object };

// How the array form turns what the argument list carries into the Java
// value.
enum class Conversion : unsigned char {
    None,          // V: no value
    AsCarried,     // the carried value as the Java type holds it: Z any non-zero low byte true, B the
                   // low byte, C and S the low 16 bits, F the double as float; the others unchanged
    Latin1Char,    // N c: a native char, its byte read as Latin-1
    NarrowedLong,  // N l: the platform's long narrowed to a Java int
    MadeString,    // N g: a Java String made from the native text
    MadeArray      // N a: a Java array made from the native elements
};

// The C type of a native array's elements (N a).
enum class Element : unsigned char { None, Char, Short, Int, Long, Float, Double, Text };

// What one letter means, for every reader of it.
struct LetterMeaning {
    RowKind kind;                 // where the letter stands
    char letter;                  // the letter (after N, or after N a)
    std::string_view descriptor;  // its JNI descriptor text (an Object row adds its name and ';')
    Carried carried;              // what the argument list carries for it
    JavaType java;                // the Java type it passes (N a: of the array's elements)
    Conversion conversion;        // how the array form makes that Java value of what is carried
    Element element;              // N a: the native elements
    bool narrow;                  // the VM would read it from a va_list as a whole int
};

// clang-format off
inline constexpr LetterMeaning letterMeanings[] = {
    // kind               letter  descriptor             carried              java              conversion                element           narrow
    {RowKind::Primitive,   'Z', "Z",                    Carried::Int,        JavaType::Boolean, Conversion::AsCarried,    Element::None,   true},
    {RowKind::Primitive,   'B', "B",                    Carried::Int,        JavaType::Byte,    Conversion::AsCarried,    Element::None,   true},
    {RowKind::Primitive,   'C', "C",                    Carried::Int,        JavaType::Char,    Conversion::AsCarried,    Element::None,   true},
    {RowKind::Primitive,   'S', "S",                    Carried::Int,        JavaType::Short,   Conversion::AsCarried,    Element::None,   true},
    {RowKind::Primitive,   'I', "I",                    Carried::Int,        JavaType::Int,     Conversion::AsCarried,    Element::None,   false},
    {RowKind::Primitive,   'L', "J",                    Carried::Long,       JavaType::Long,    Conversion::AsCarried,    Element::None,   false},
    {RowKind::Primitive,   'F', "F",                    Carried::Double,     JavaType::Float,   Conversion::AsCarried,    Element::None,   false},
    {RowKind::Primitive,   'D', "D",                    Carried::Double,     JavaType::Double,  Conversion::AsCarried,    Element::None,   false},
    {RowKind::String,      'G', "Ljava/lang/String;",   Carried::Reference,  JavaType::String,  Conversion::AsCarried,    Element::None,   false},
    {RowKind::Object,      'J', "L",                    Carried::Reference,  JavaType::Object,  Conversion::AsCarried,    Element::None,   false},
    {RowKind::Nothing,     'V', "",                     Carried::Nothing,    JavaType::Void,    Conversion::None,         Element::None,   false},
    {RowKind::Nothing,     'v', "",                     Carried::Nothing,    JavaType::Void,    Conversion::None,         Element::None,   false},
    {RowKind::Native,      'c', "C",                    Carried::Int,        JavaType::Char,    Conversion::Latin1Char,   Element::None,   false},
    {RowKind::Native,      's', "S",                    Carried::Int,        JavaType::Short,   Conversion::AsCarried,    Element::None,   false},
    {RowKind::Native,      'i', "I",                    Carried::Int,        JavaType::Int,     Conversion::AsCarried,    Element::None,   false},
    {RowKind::Native,      'l', "I",                    Carried::NativeLong, JavaType::Int,     Conversion::NarrowedLong, Element::None,   false},
    {RowKind::Native,      'f', "F",                    Carried::Double,     JavaType::Float,   Conversion::AsCarried,    Element::None,   false},
    {RowKind::Native,      'd', "D",                    Carried::Double,     JavaType::Double,  Conversion::AsCarried,    Element::None,   false},
    {RowKind::Native,      'g', "Ljava/lang/String;",   Carried::Text,       JavaType::String,  Conversion::MadeString,   Element::None,   false},
    {RowKind::NativeArray, 'c', "[C",                   Carried::Elements,   JavaType::Char,    Conversion::MadeArray,    Element::Char,   false},
    {RowKind::NativeArray, 's', "[S",                   Carried::Elements,   JavaType::Short,   Conversion::MadeArray,    Element::Short,  false},
    {RowKind::NativeArray, 'i', "[I",                   Carried::Elements,   JavaType::Int,     Conversion::MadeArray,    Element::Int,    false},
    {RowKind::NativeArray, 'l', "[I",                   Carried::Elements,   JavaType::Int,     Conversion::MadeArray,    Element::Long,   false},
    {RowKind::NativeArray, 'f', "[F",                   Carried::Elements,   JavaType::Float,   Conversion::MadeArray,    Element::Float,  false},
    {RowKind::NativeArray, 'd', "[D",                   Carried::Elements,   JavaType::Double,  Conversion::MadeArray,    Element::Double, false},
    {RowKind::NativeArray, 'g', "[Ljava/lang/String;",  Carried::Elements,   JavaType::String,  Conversion::MadeArray,    Element::Text,   false},
};
// clang-format on

// Meanings are held by their index in the table: GCC does not evaluate a
// comparison of a pointer into the table at compile time when the
// sanitizers instrument it.
inline constexpr std::size_t noMeaning = sizeof(letterMeanings) / sizeof(letterMeanings[0]);

// The index of letter's meaning in a row of kind, or noMeaning: the letter
// does not stand there.
constexpr std::size_t meaningOf(RowKind kind, char letter) {
    for (std::size_t at = 0; at < noMeaning; ++at)
        if (letterMeanings[at].kind == kind && letterMeanings[at].letter == letter && letter != '\0')
            return at;
    return noMeaning;
}

// Every letter means one thing where it stands.
constexpr bool eachLetterOnce() {
    for (const LetterMeaning& a : letterMeanings) {
        int same = 0;
        for (const LetterMeaning& b : letterMeanings)
            same += a.kind == b.kind && a.letter == b.letter ? 1 : 0;
        if (same != 1)
            return false;
    }
    return true;
}
static_assert(eachLetterOnce(), "a letter has two rows in letterMeanings");

// A top-level letter that is a whole row by itself: a primitive or V.
constexpr std::size_t singleLetterMeaning(char letter) {
    const std::size_t primitive = meaningOf(RowKind::Primitive, letter);
    return primitive != noMeaning ? primitive : meaningOf(RowKind::Nothing, letter);
}

struct LetterRow {
    RowKind kind = RowKind::End;
    std::size_t meaningAt = noMeaning;  // every accepted row but End has one
    std::size_t at = 0;          // index of the row's first letter
    std::size_t length = 0;      // letters the row takes, its '[' marks included
    std::size_t marks = 0;       // leading '[' marks: the array depth
    char letter = '\0';          // the type letter (Primitive, Native, NativeArray) or the faulty one
    std::size_t errorAt = 0;     // index of the letter an error message names
    std::string_view name;       // Object: the class name without ';'

    constexpr bool hasMeaning() const { return meaningAt != noMeaning; }
    constexpr const LetterMeaning& meaning() const { return letterMeanings[meaningAt]; }
    constexpr bool isError() const { return kind >= RowKind::UnknownLetter; }
    constexpr bool isNative() const { return kind == RowKind::Native || kind == RowKind::NativeArray; }
    // Index of the letter after the marks, where the element row starts.
    constexpr std::size_t elementAt() const { return at + marks; }
    // Rows without a value: V, and '[' marks that run to the end.
    constexpr int count() const { return kind == RowKind::Nothing || kind == RowKind::End ? 0 : 1; }
    // What the argument list carries for the row: a '[' row is an array reference.
    constexpr Carried carried() const {
        return marks > 0 ? Carried::Reference : hasMeaning() ? meaning().carried : Carried::Nothing;
    }
    // The Java type the row passes: a '[' row passes a reference, as an object does.
    constexpr JavaType javaType() const {
        return marks > 0 ? JavaType::Object : hasMeaning() ? meaning().java : JavaType::Void;
    }
    // How the array form makes the row's Java value: a '[' row's reference is passed on.
    constexpr Conversion conversion() const {
        return marks > 0 ? Conversion::AsCarried : hasMeaning() ? meaning().conversion : Conversion::None;
    }
    // The VM would read the row's value from a va_list as a whole int.
    constexpr bool isNarrow() const { return marks == 0 && hasMeaning() && meaning().narrow; }
    // What the argument walk of the array form accepts for '[': exactly one
    // mark before a primitive letter.
    constexpr bool isPlainArray() const { return marks == 1 && kind == RowKind::Primitive; }
};

constexpr char letterAt(std::string_view letters, std::size_t at) {
    return at < letters.size() ? letters[at] : '\0';
}

// The J rows: "JG;" is a String, "J name ;" an object of that class.
constexpr LetterRow readClassRow(std::string_view letters, LetterRow row) {
    const std::size_t at = row.at;
    if (letters.substr(at + 1, 2) == "G;") {
        row.kind = RowKind::String;
        row.meaningAt = meaningOf(RowKind::String, 'G');
        row.length = 3;
        return row;
    }
    const std::size_t semicolon = letters.find(';', at + 1);
    if (semicolon == std::string_view::npos) {
        row.kind = RowKind::MissingSemicolon;
        row.length = letters.size() - at;
        row.errorAt = at;
        return row;
    }
    row.kind = RowKind::Object;
    row.meaningAt = meaningOf(RowKind::Object, 'J');
    row.length = semicolon - at + 1;
    row.name = letters.substr(at + 1, semicolon - at - 1);
    return row;
}

// The N rows: "N x" a native value, "N a x" a native array.
constexpr LetterRow readNativeRow(std::string_view letters, LetterRow row) {
    const std::size_t at = row.at;
    const char next = letterAt(letters, at + 1);
    if (next == 'a') {
        row.letter = letterAt(letters, at + 2);
        row.length = at + 2 < letters.size() ? 3 : 2;
        row.meaningAt = meaningOf(RowKind::NativeArray, row.letter);
        row.kind = row.hasMeaning() ? RowKind::NativeArray : RowKind::UnknownNativeArray;
        row.errorAt = at + 2;
        return row;
    }
    row.letter = next;
    row.length = at + 1 < letters.size() ? 2 : 1;
    row.meaningAt = meaningOf(RowKind::Native, next);
    row.kind = row.hasMeaning() ? RowKind::Native : RowKind::UnknownNative;
    row.errorAt = at;
    return row;
}

// The row without '[' marks that starts at index at.
constexpr LetterRow readElement(std::string_view letters, std::size_t at) {
    LetterRow row;
    row.at = at;
    row.length = 1;
    row.letter = letterAt(letters, at);
    if (at >= letters.size()) {
        row.length = 0;
        return row;
    }
    if (row.letter == 'J')
        return readClassRow(letters, row);
    if (row.letter == 'N')
        return readNativeRow(letters, row);
    row.meaningAt = singleLetterMeaning(row.letter);
    row.kind = row.hasMeaning() ? row.meaning().kind : RowKind::UnknownLetter;
    row.errorAt = at;
    return row;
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

// Result letters that declare a method returning an object or an array:
// exactly one row, a String, an object, or '[' marks before a Java type.
constexpr bool namesOneReference(std::string_view letters) {
    const LetterRow row = readRow(letters, 0);
    if (row.isError() || row.length != letters.size())
        return false;
    if (row.marks > 0)
        return row.kind == RowKind::Primitive || row.kind == RowKind::String || row.kind == RowKind::Object;
    return row.kind == RowKind::String || row.kind == RowKind::Object;
}

// Appends the descriptor text of an accepted row without its marks.
inline void appendElementDescriptor(std::string& descriptor, const LetterRow& row) {
    if (!row.hasMeaning())
        return;
    descriptor += row.meaning().descriptor;
    if (row.kind == RowKind::Object) {
        descriptor += row.name;
        descriptor += ';';
    }
}

// The C type of native elements, for the checked calls and the array builders.
template <Element>
struct NativeElement;
template <> struct NativeElement<Element::Char> { using type = char; };
template <> struct NativeElement<Element::Short> { using type = short; };
template <> struct NativeElement<Element::Int> { using type = int; };
template <> struct NativeElement<Element::Long> { using type = long; };
template <> struct NativeElement<Element::Float> { using type = float; };
template <> struct NativeElement<Element::Double> { using type = double; };
template <> struct NativeElement<Element::Text> { using type = const char*; };

// A letter as a message shows it: nothing for the end of the text.
inline std::string shownLetter(char c) { return c == '\0' ? std::string() : std::string(1, c); }

}  // namespace detail
}  // namespace brewgate

#endif
