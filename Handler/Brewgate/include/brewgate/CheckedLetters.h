#ifndef BREWGATE_CHECKED_LETTERS_H
#define BREWGATE_CHECKED_LETTERS_H

// Checked calls: the compiler reads the type letters and checks every
// argument against the C type its letter reads, then converts it to that
// type before it goes into the variable argument list.
//
//   bridge->callStaticL(status, "java/lang/Math", "abs", BREWGATE_LETTERS("L"), -5);  // -5 passed as jlong
//
// The letters and their meanings are read from the bridge's own table and
// reader (TypeLetters.h, constexpr), so the compile-time and the run-time
// reading cannot drift apart. Letters the bridge would refuse (status 5, 7
// or 9), a wrong number of arguments and an argument of the wrong kind are
// compile errors. The GCC/Clang message
// shows what failed in the instantiation it names, e.g.
//   ArgumentType<2, std::integer_sequence<char, 'L'>, double, false>
// for a double given as the second argument, for the letter L.
//
// What each letter takes:
//   Z B C S I, N c s i    an integer type                 passed as int
//   L                     an integer type                 passed as jlong
//   F D, N f d            a floating or integer type      passed as double
//   N l                   an integer type                 passed as long
//   N g                   const char* or std::string      passed as const char* (c_str())
//   J G ;                 jstring                         passed as jstring
//   J name ;              jobject (any Java reference)    passed as jobject
//   [ x                   the jarray of that element type (jintArray for [I;
//                         jobjectArray for object and nested arrays)
//   N a x                 an integer count, then a pointer to the elements
//                         (char, short, int, long, float, double, const char*)
//   V v                   nothing
// nullptr is taken wherever a pointer or reference is.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <jni.h>

#include "TypeLetters.h"

namespace brewgate {

// The letters as a type: Text::value() is the literal.
template <typename Text>
struct CheckedLetters {};

namespace detail {
namespace checked {

// What one argument slot is read as: what the letter's row carries, with a
// reference told apart by the Java type it must be, and a native array's two
// arguments apart.
enum class Reads : unsigned char { Int, Long, Double, NativeLong, Text, String, Object, Array, Count, Elements };

struct Slot {
    Reads reads = Reads::Int;
    Stored arrayOf = Stored::Nothing;  // Array: the element type; Nothing for object and nested arrays
    Element element = Element::None;   // Count, Elements: the native elements
    std::size_t rowAt = 0;             // where the letters of the slot's row start
    std::size_t rowLength = 0;
};

template <std::size_t N>
struct Reading {
    std::size_t slots = 0;
    Slot slot[N] = {};
    bool refused = false;
    std::size_t refusedAt = 0;  // the row the bridge refuses
    std::size_t refusedLength = 0;
};

template <std::size_t N>
constexpr void addSlot(Reading<N>& reading, Reads reads, const LetterRow& row) {
    Slot& slot = reading.slot[reading.slots++];
    slot.reads = reads;
    slot.arrayOf = row.isPlainArray() ? row.meaning().stored : Stored::Nothing;
    slot.element = row.hasMeaning() ? row.meaning().element : Element::None;
    slot.rowAt = row.at;
    slot.rowLength = row.length;
}

template <std::size_t N>
constexpr void refuse(Reading<N>& reading, const LetterRow& row, std::size_t length) {
    reading.refused = true;
    reading.refusedAt = row.at;
    reading.refusedLength = length;
}

// The slot a row with a value fills first (a native array fills Count, then
// Elements).
constexpr Reads firstSlot(const LetterRow& row) {
    switch (row.carried()) {
    case Carried::Long: return Reads::Long;
    case Carried::Double: return Reads::Double;
    case Carried::NativeLong: return Reads::NativeLong;
    case Carried::Text: return Reads::Text;
    case Carried::Elements: return Reads::Count;
    case Carried::Reference:
        return row.marks > 0 ? Reads::Array : row.kind == RowKind::String ? Reads::String : Reads::Object;
    default: return Reads::Int;
    }
}

// The argument slots of the letters, or the row the bridge refuses: a letter
// error (5, 7, 9), or a '[' row the argument walk cannot take when a native
// letter sends the call through it (5).
template <std::size_t N>
constexpr Reading<N> readSlots(std::string_view letters) {
    Reading<N> reading;
    bool native = false;
    LetterRow unwalkable;
    bool anyUnwalkable = false;
    for (std::size_t at = 0; at < letters.size();) {
        const LetterRow row = readRow(letters, at);
        if (row.isError()) {
            refuse(reading, row, letters.size() - row.at);
            return reading;
        }
        native = native || row.isNative();
        at += row.length;
        if (row.count() == 0)
            continue;
        if (row.marks > 0 && !row.isPlainArray() && !anyUnwalkable) {
            unwalkable = row;
            anyUnwalkable = true;
        }
        addSlot(reading, firstSlot(row), row);
        if (row.carried() == Carried::Elements)
            addSlot(reading, Reads::Elements, row);
    }
    if (native && anyUnwalkable)
        refuse(reading, unwalkable, unwalkable.length);
    return reading;
}

template <typename Text>
struct Letters {
    static constexpr std::string_view text = Text::value();
    static constexpr Reading<text.size() + 1> reading = readSlots<text.size() + 1>(text);
};

// The letters of one row as a type, so that a compiler message shows them.
template <typename Text, std::size_t At, std::size_t... I>
constexpr auto rowLetters(std::index_sequence<I...>) {
    return std::integer_sequence<char, Letters<Text>::text[At + I]...>{};
}

template <typename Text, std::size_t At, std::size_t Length>
using RowLetters = decltype(rowLetters<Text, At>(std::make_index_sequence<Length>{}));

// ---- what a slot takes and what it passes ----

template <typename T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

// The JNI array type of a '[' row: the primitive element's, or an object array.
template <Stored Element>
struct JavaArray {
    using type = jobjectArray;
};
template <> struct JavaArray<Stored::Boolean> { using type = jbooleanArray; };
template <> struct JavaArray<Stored::Byte> { using type = jbyteArray; };
template <> struct JavaArray<Stored::Char> { using type = jcharArray; };
template <> struct JavaArray<Stored::Short> { using type = jshortArray; };
template <> struct JavaArray<Stored::Int> { using type = jintArray; };
template <> struct JavaArray<Stored::Long> { using type = jlongArray; };
template <> struct JavaArray<Stored::Float> { using type = jfloatArray; };
template <> struct JavaArray<Stored::Double> { using type = jdoubleArray; };

template <Reads R, Stored ArrayOf, Element E, typename Given>
constexpr bool takes() {
    using T = Bare<Given>;
    if constexpr (R == Reads::Int || R == Reads::Long || R == Reads::NativeLong || R == Reads::Count)
        return std::is_integral_v<T>;
    else if constexpr (R == Reads::Double)
        return std::is_integral_v<T> || std::is_floating_point_v<T>;
    else if constexpr (R == Reads::Text)
        return std::is_same_v<T, std::string> || std::is_convertible_v<Given, const char*>;
    else if constexpr (R == Reads::String)
        return std::is_convertible_v<Given, jstring>;
    else if constexpr (R == Reads::Object)
        return std::is_convertible_v<Given, jobject>;
    else if constexpr (R == Reads::Array)
        return std::is_convertible_v<Given, typename JavaArray<ArrayOf>::type>;
    else
        return std::is_convertible_v<Given, const typename NativeElement<E>::type*>;
}

template <Reads R, Stored ArrayOf, Element E, typename Given>
decltype(auto) pass(Given&& given) {
    if constexpr (R == Reads::Int || R == Reads::Count)
        return static_cast<int>(given);
    else if constexpr (R == Reads::Long)
        return static_cast<jlong>(given);
    else if constexpr (R == Reads::Double)
        return static_cast<double>(given);
    else if constexpr (R == Reads::NativeLong)
        return static_cast<long>(given);
    else if constexpr (R == Reads::Text) {
        if constexpr (std::is_same_v<Bare<Given>, std::string>)
            return given.c_str();
        else
            return static_cast<const char*>(given);
    } else if constexpr (R == Reads::String)
        return static_cast<jstring>(given);
    else if constexpr (R == Reads::Object)
        return static_cast<jobject>(given);
    else if constexpr (R == Reads::Array)
        return static_cast<typename JavaArray<ArrayOf>::type>(given);
    else
        return static_cast<const typename NativeElement<E>::type*>(given);
}

// ---- the compile errors: each names what failed in its arguments ----

template <typename RowLetters, std::size_t Position, bool Accepted>
struct LettersRefused {
    static_assert(Accepted, "Brewgate letters: the bridge refuses these letters "
                            "(LettersRefused<the row's letters, its position, false>)");
};

template <std::size_t Expected, std::size_t Given>
struct ArgumentCount {
    static_assert(Expected == Given, "Brewgate letters: the number of arguments does not match the letters "
                                     "(ArgumentCount<the letters' count, the arguments given>)");
};

template <std::size_t Argument, typename RowLetters, typename Given, bool Accepted>
struct ArgumentType {
    static_assert(Accepted, "Brewgate letters: an argument does not take this type for its letter "
                            "(ArgumentType<its position, its letters, its type, false>)");
};

template <typename RowLetters, bool Accepted>
struct ResultLetters {
    static_assert(Accepted, "Brewgate letters: result letters must name one object or array type "
                            "(ResultLetters<the letters, false>)");
};

// Checked result letters of callStaticAs and callObjectAs, as text.
template <typename Result>
const char* resultLetters() {
    constexpr std::string_view text = Letters<Result>::text;
    (void)ResultLetters<RowLetters<Result, 0, text.size()>, namesOneReference(text)>{};
    return text.data();
}

// The letters' own checks: refused letters, the number of arguments.
struct Checked {};

template <typename Text, std::size_t Count>
constexpr Checked checkLetters() {
    constexpr auto& reading = Letters<Text>::reading;
    if constexpr (reading.refused)
        (void)LettersRefused<RowLetters<Text, reading.refusedAt, reading.refusedLength>, reading.refusedAt + 1,
                             false>{};
    else
        (void)ArgumentCount<reading.slots, Count>{};
    return {};
}

// Argument I of Count, checked against its letter and passed as the type the
// letter reads. (Letters already refused, or a wrong count, have their own
// error; the arguments are then passed on unchecked.)
template <typename Text, std::size_t I, std::size_t Count, typename Given>
decltype(auto) argument(Given&& given) {
    constexpr auto& reading = Letters<Text>::reading;
    if constexpr (reading.refused || reading.slots != Count) {
        return std::forward<Given>(given);
    } else {
        constexpr Slot slot = reading.slot[I];
        constexpr bool accepted = takes<slot.reads, slot.arrayOf, slot.element, Given>();
        (void)ArgumentType<I + 1, RowLetters<Text, slot.rowAt, slot.rowLength>, Given, accepted>{};
        if constexpr (accepted)
            return pass<slot.reads, slot.arrayOf, slot.element>(std::forward<Given>(given));
        else
            return std::forward<Given>(given);
    }
}

template <typename Text, typename Call, std::size_t... I, typename... Args>
decltype(auto) callChecked(Call&& call, std::index_sequence<I...>, Args&&... args) {
    (void)checkLetters<Text, sizeof...(Args)>();
    return call(Letters<Text>::text.data(), argument<Text, I, sizeof...(Args)>(std::forward<Args>(args))...);
}

// Checks the arguments against the letters and calls
// call(letters, converted arguments...).
template <typename Text, typename Call, typename... Args>
decltype(auto) call(Call&& call, Args&&... args) {
    return callChecked<Text>(std::forward<Call>(call), std::index_sequence_for<Args...>{}, std::forward<Args>(args)...);
}

}  // namespace checked
}  // namespace detail
}  // namespace brewgate

// The letters of a checked call. The literal becomes a type, which the
// member templates of Brewgate read at compile time.
#define BREWGATE_LETTERS(letters)                                                        \
    ([] {                                                                                \
        struct BrewgateLetters {                                                         \
            static constexpr std::string_view value() { return std::string_view(letters); } \
        };                                                                               \
        return ::brewgate::CheckedLetters<BrewgateLetters>{};                            \
    }())

#endif
