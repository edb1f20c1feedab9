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
//
// Checked registration (Brewgate::registerFunction with BREWGATE_LETTERS,
// brewgate::nativeFunction for a table's rows) checks a host function
// against the form JNI calls for the letters: JNIEnv*, jclass or jobject,
// then per letter Z jboolean, B jbyte, C jchar, S jshort, I jint, L jlong,
// F jfloat, D jdouble, J G ; jstring, J name ; jobject, [ x the jarray of
// that element type (as above); returning that of the return letters (void
// for V). Native letters, and return letters that are not exactly one type
// without '[', are compile errors. See the end of this file.

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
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
    JavaType arrayOf = JavaType::Object;  // Array: the element type; Object for object and nested arrays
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

// The Java element type of a '[' row as its JNI array type sees it: a
// primitive's, or Object for object and nested arrays.
constexpr JavaType arrayElement(const LetterRow& row) {
    return row.isPlainArray() ? row.meaning().java : JavaType::Object;
}

template <std::size_t N>
constexpr void addSlot(Reading<N>& reading, Reads reads, const LetterRow& row) {
    Slot& slot = reading.slot[reading.slots++];
    slot.reads = reads;
    slot.arrayOf = arrayElement(row);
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
    case Carried::Nothing:  // no slot: count() is 0
    case Carried::Int: return Reads::Int;
    case Carried::Long: return Reads::Long;
    case Carried::Double: return Reads::Double;
    case Carried::NativeLong: return Reads::NativeLong;
    case Carried::Text: return Reads::Text;
    case Carried::Elements: return Reads::Count;
    case Carried::Reference:
        return row.marks > 0 ? Reads::Array : row.javaType() == JavaType::String ? Reads::String : Reads::Object;
    }
    return Reads::Int;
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

// What JNI passes for a Java type, and for an array of it: one
// specialisation per type, so a new Java type of the letter table is a
// compile error here until it has its JNI types.
template <JavaType>
struct Jni;
template <> struct Jni<JavaType::Void> { using value = void; };
template <> struct Jni<JavaType::Boolean> { using value = jboolean; using array = jbooleanArray; };
template <> struct Jni<JavaType::Byte> { using value = jbyte; using array = jbyteArray; };
template <> struct Jni<JavaType::Char> { using value = jchar; using array = jcharArray; };
template <> struct Jni<JavaType::Short> { using value = jshort; using array = jshortArray; };
template <> struct Jni<JavaType::Int> { using value = jint; using array = jintArray; };
template <> struct Jni<JavaType::Long> { using value = jlong; using array = jlongArray; };
template <> struct Jni<JavaType::Float> { using value = jfloat; using array = jfloatArray; };
template <> struct Jni<JavaType::Double> { using value = jdouble; using array = jdoubleArray; };
template <> struct Jni<JavaType::String> { using value = jstring; using array = jobjectArray; };
template <> struct Jni<JavaType::Object> { using value = jobject; using array = jobjectArray; };

// The JNI array type of a '[' row with that element type.
template <JavaType Element>
struct JavaArray {
    using type = typename Jni<Element>::array;
};

template <Reads R, JavaType ArrayOf, Element E, typename Given>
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

template <Reads R, JavaType ArrayOf, Element E, typename Given>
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

// ---- checked native functions: the form JNI calls for the letters ----
//
// Java calls a registered function directly, with the JNI type of each Java
// parameter: JNIEnv*, jclass (a static method) or jobject (an instance
// method), then one parameter per letter, returning the JNI type of the
// return letters. The types are read from the letter table: the Java type
// of each row.

// One Java type of the letters of a registered function.
struct JavaRow {
    JavaType java = JavaType::Void;  // an array's: its element's (Object for object and nested arrays)
    bool array = false;
    std::size_t rowAt = 0;
    std::size_t rowLength = 0;
};

// The JNI type of a row: the array type of its marks, or that of its value.
template <bool Array, JavaType Java>
struct JniType {
    using type = typename Jni<Java>::value;
};
template <JavaType Java>
struct JniType<true, Java> {
    using type = typename JavaArray<Java>::type;
};

enum class Refused : unsigned char { No, Letters, Native };

template <std::size_t N>
struct JavaRows {
    std::size_t count = 0;  // rows with a value: the parameters
    std::size_t types = 0;  // rows naming a type, V included: the return letters want one
    JavaRow row[N] = {};
    Refused refused = Refused::No;
    std::size_t refusedAt = 0;  // the row registration refuses
    std::size_t refusedLength = 0;
};

// The Java types of a registered function's letters, or the row registration
// refuses: a letter error (5, 7, 9; it wins over a native letter before it,
// as at run time), '[' marking nothing (the VM would refuse the descriptor),
// or the first native letter (401).
template <std::size_t N>
constexpr JavaRows<N> readJavaRows(std::string_view letters) {
    JavaRows<N> rows;
    for (std::size_t at = 0; at < letters.size();) {
        const LetterRow row = readRow(letters, at);
        if (row.isError() || row.kind == RowKind::End) {
            rows.refused = Refused::Letters;
            rows.refusedAt = row.at;
            rows.refusedLength = letters.size() - row.at;
            return rows;
        }
        if (row.isNative() && rows.refused == Refused::No) {
            rows.refused = Refused::Native;
            rows.refusedAt = row.at;
            rows.refusedLength = row.length;
        }
        at += row.length;
        ++rows.types;
        if (row.count() == 0)
            continue;
        JavaRow& java = rows.row[rows.count++];
        java.array = row.marks > 0;
        java.java = java.array ? arrayElement(row) : row.javaType();
        java.rowAt = row.at;
        java.rowLength = row.length;
    }
    return rows;
}

template <typename Text>
struct Registered {
    static constexpr std::string_view text = Letters<Text>::text;
    static constexpr JavaRows<text.size() + 1> rows = readJavaRows<text.size() + 1>(text);
};

template <typename Function>
struct FunctionForm {
    static constexpr bool pointer = false;
};
template <typename R, typename... P>
struct FunctionForm<R (*)(P...)> {
    static constexpr bool pointer = true;
    using Result = R;
    using Parameters = std::tuple<P...>;
};
template <typename R, typename... P>
struct FunctionForm<R (*)(P...) noexcept> : FunctionForm<R (*)(P...)> {};

// ---- the compile errors of registration ----
// A parameter's position counts in the function's parameter list: JNIEnv*
// is 1, the first letter's parameter 3.

template <typename Given, bool Accepted>
struct NativeFunction {
    static_assert(Accepted, "Brewgate registration: give the function's address, a plain function pointer "
                            "(NativeFunction<the type given, false>)");
};

template <typename RowLetters, std::size_t Position, bool Accepted>
struct NativeLetterRefused {
    static_assert(Accepted, "Brewgate registration: Java calls a registered function directly, so its letters take "
                            "no native (N) letter (NativeLetterRefused<the row's letters, its position, false>)");
};

template <typename Shown, bool Accepted>
struct ReturnLetters {
    static_assert(Accepted, "Brewgate registration: the return letters must name exactly one Java type, "
                            "without N and without '[' (ReturnLetters<the return letters, false>)");
};

template <typename Given, bool Accepted>
struct FirstParameter {
    static_assert(Accepted, "Brewgate registration: a registered function takes JNIEnv* first "
                            "(FirstParameter<its first parameter's type, false>)");
};

template <typename Given, bool Accepted>
struct SecondParameter {
    static_assert(Accepted, "Brewgate registration: a registered function takes jclass (a static method) or "
                            "jobject (an instance method) second (SecondParameter<its second parameter's type, false>)");
};

template <std::size_t Wanted, std::size_t Given>
struct ParameterCount {
    static_assert(Wanted == Given, "Brewgate registration: the function's parameters do not match the letters: "
                                   "JNIEnv*, jclass or jobject, then one per letter "
                                   "(ParameterCount<the parameters the letters want, the function's parameters>)");
};

template <std::size_t Position, typename RowLetters, typename Given, typename Wanted, bool Accepted>
struct ParameterType {
    static_assert(Accepted, "Brewgate registration: a parameter is not of the JNI type its letter wants "
                            "(ParameterType<its position, its letters, its type, the JNI type, false>)");
};

template <typename Shown, typename Given, typename Wanted, bool Accepted>
struct ReturnType {
    static_assert(Accepted, "Brewgate registration: the function does not return the JNI type of the return letters "
                            "(ReturnType<the return letters, its return type, the JNI type, false>)");
};

// Parameter I + 3, the one of row I, against the JNI type of the row.
template <typename Text, std::size_t I, typename Given>
constexpr void checkParameter() {
    constexpr JavaRow row = Registered<Text>::rows.row[I];
    using Wanted = typename JniType<row.array, row.java>::type;
    (void)ParameterType<I + 3, RowLetters<Text, row.rowAt, row.rowLength>, Given, Wanted, std::is_same_v<Given, Wanted>>{};
}

template <typename Text, typename Parameters, std::size_t... I>
constexpr void checkEachParameter(std::index_sequence<I...>) {
    (checkParameter<Text, I, std::tuple_element_t<I + 2, Parameters>>(), ...);
}

// The letters, then the parameters: JNIEnv*, jclass or jobject, their
// number, each one's type. Only the first failure of these is reported,
// but every parameter of the wrong type.
template <typename Text, typename Parameters>
constexpr void checkParameters() {
    constexpr auto& rows = Registered<Text>::rows;
    constexpr std::size_t given = std::tuple_size_v<Parameters>;
    constexpr std::size_t wanted = rows.count + 2;
    if constexpr (rows.refused == Refused::Letters) {
        (void)LettersRefused<RowLetters<Text, rows.refusedAt, rows.refusedLength>, rows.refusedAt + 1, false>{};
    } else if constexpr (rows.refused == Refused::Native) {
        (void)NativeLetterRefused<RowLetters<Text, rows.refusedAt, rows.refusedLength>, rows.refusedAt + 1, false>{};
    } else if constexpr (given == 0) {
        (void)ParameterCount<wanted, given>{};
    } else if constexpr (!std::is_same_v<std::tuple_element_t<0, Parameters>, JNIEnv*>) {
        (void)FirstParameter<std::tuple_element_t<0, Parameters>, false>{};
    } else if constexpr (given == 1) {
        (void)ParameterCount<wanted, given>{};
    } else if constexpr (!std::is_same_v<std::tuple_element_t<1, Parameters>, jclass> &&
                         !std::is_same_v<std::tuple_element_t<1, Parameters>, jobject>) {
        (void)SecondParameter<std::tuple_element_t<1, Parameters>, false>{};
    } else if constexpr (given != wanted) {
        (void)ParameterCount<wanted, given>{};
    } else {
        checkEachParameter<Text, Parameters>(std::make_index_sequence<rows.count>{});
    }
}

template <typename Text, typename Given>
constexpr void checkReturn() {
    constexpr auto& rows = Registered<Text>::rows;
    using Shown = RowLetters<Text, 0, Registered<Text>::text.size()>;
    if constexpr (rows.refused != Refused::No || rows.types != 1 || rows.row[0].array) {
        (void)ReturnLetters<Shown, false>{};
    } else {
        // V has no row of its own: a row of Java type Void stands for it.
        constexpr JavaRow row = rows.count == 0 ? JavaRow{} : rows.row[0];
        using Wanted = typename JniType<false, row.java>::type;
        (void)ReturnType<Shown, Given, Wanted, std::is_same_v<Given, Wanted>>{};
    }
}

// Checks the function against the letters and gives its address for
// registration.
template <typename Text, typename ReturnText, typename Function>
void* nativeAddress(Function function) {
    using Form = FunctionForm<Function>;
    if constexpr (Form::pointer) {
        checkReturn<ReturnText, typename Form::Result>();
        checkParameters<Text, typename Form::Parameters>();
        return reinterpret_cast<void*>(function);
    } else {
        (void)NativeFunction<Function, false>{};
        (void)function;
        return nullptr;
    }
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
