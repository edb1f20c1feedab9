// The typed layer's values: fields, arrays, boxes, calls described by the
// bridge's letters, resolved constructors, checked casts, and calls by name
// that allocate nothing once their site has seen the method.

#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include "AllocationCount.h"
#include "BridgeSupport.h"
#include "ThreadSupport.h"
#include "TypedFailures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

// Binds a C++ tag type to this Java class, so the tests can hold typed references, construct it
// and cast to it; the four lines after it do the same for the library classes the tests use.
BREWGATE_JAVA_CLASS(TypedTarget, "de/ormelo/brewgate/test/TypedTarget");
BREWGATE_JAVA_CLASS(ArrayList, "java/util/ArrayList");
BREWGATE_JAVA_CLASS(List, "java/util/List");
BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");
BREWGATE_JAVA_CLASS(PrintStream, "java/io/PrintStream");

namespace {

using brewgate::Array;
using brewgate::Boxed;
using brewgate::Field;
using brewgate::Method;
using brewgate::Ref;
using brewgate::StaticField;
using java_side::bridgeTarget;

// The same class name as the TypedTarget tag, spelt out for the APIs that take a class by name:
// Field, StaticField, callStatic and getStaticField.
const char* const typedTarget = "de/ormelo/brewgate/test/TypedTarget";

using TypedValues = java_side::ThreadTest;

using java_side::Kind;
using java_side::thrownBy;

// One expected failure. Only the start of the exception's message is kept, so wording after it
// (such as a hint) can change without breaking the test.
struct Failure {
    const char* what;
    std::function<void()> action;
    Kind kind;
    std::string message;  // its start
};

// Runs each action and checks three things: the kind of error thrown, that the message begins with
// the expected prefix, and that no Java exception is left pending on env afterwards.
void expectFailures(const std::vector<Failure>& failures, JNIEnv* env) {
    for (const Failure& failure : failures) {
        std::string message;
        // thrownBy fills message, so the actual text is printed beside the failing case.
        EXPECT_EQ(thrownBy(failure.action, message), failure.kind) << failure.what << ": " << message;
        EXPECT_EQ(message.substr(0, failure.message.size()), failure.message) << failure.what;
        EXPECT_FALSE(env->ExceptionCheck()) << failure.what;
    }
}

// Every field type written and read through Field values and by name, and
// what Java then sees in them.
TEST_F(TypedValues, FieldsOfEveryTypeBothWays) {
    // A fresh object per test: every later check assumes its fields start at their Java defaults.
    TypedTarget target = brewgate::construct<TypedTarget>();
    // Each field is written at an edge of its type (-128, -32768, INT_MAX, LLONG_MIN), so any
    // narrowing or sign loss in the conversion would show in the text Java builds.
    Field<bool>(typedTarget, "z").set(target, true);
    Field<std::int8_t>(typedTarget, "b").set(target, std::int8_t{-128});
    Field<char16_t>(typedTarget, "c").set(target, u'\u20ac');
    Field<short>(typedTarget, "s").set(target, short{-32768});
    Field<int>(typedTarget, "i").set(target, INT_MAX);
    Field<long long>(typedTarget, "j").set(target, LLONG_MIN);
    Field<float>(typedTarget, "f").set(target, 1.5f);
    brewgate::setField<double>(target, "d", 0.25);
    brewgate::setField<std::string>(target, "text", "gr\xC3\xBCn");
    Field<Boxed<int>>(typedTarget, "thing").set(target, 7);
    Field<TypedTarget>(typedTarget, "next").set(target, brewgate::construct<TypedTarget>());
    EXPECT_EQ(brewgate::call<std::string>(target, "fields"),
              "true -128 8364 -32768 2147483647 -9223372036854775808 1.5 0.25 gr\xC3\xBCn Integer 7 true");

    EXPECT_EQ(Field<bool>(typedTarget, "z").get(target), true);
    EXPECT_EQ(Field<std::int8_t>(typedTarget, "b").get(target), -128);
    EXPECT_EQ(Field<char16_t>(typedTarget, "c").get(target), u'\u20ac');
    EXPECT_EQ(Field<short>(typedTarget, "s").get(target), -32768);
    EXPECT_EQ(brewgate::getField<int>(target, "i"), INT_MAX);
    EXPECT_EQ(brewgate::getField<long long>(target, "j"), LLONG_MIN);
    EXPECT_EQ(brewgate::getField<float>(target, "f"), 1.5f);
    EXPECT_EQ(Field<double>(typedTarget, "d").get(target), 0.25);
    EXPECT_EQ(Field<std::string>(typedTarget, "text").get(target), "gr\xC3\xBCn");
    // A Boxed<int> read back is turned into a plain int by static_cast.
    EXPECT_EQ(static_cast<int>(brewgate::getField<Boxed<int>>(target, "thing")), 7);
    TypedTarget next = Field<TypedTarget>(typedTarget, "next").get(target);
    EXPECT_EQ(brewgate::getField<std::string>(next, "text"), "start");

    // The same "thing" field that held a boxed Integer is now written through Field<Ref> with an
    // empty Ref, which stores Java null.
    Field<Ref>(typedTarget, "thing").set(target, Ref());
    EXPECT_FALSE(Field<Ref>(typedTarget, "thing").get(target)) << "null written and read as an empty Ref";
}

TEST_F(TypedValues, StaticFields) {
    EXPECT_EQ(brewgate::getStaticField<int>("java/lang/Integer", "MAX_VALUE"), INT_MAX);
    EXPECT_EQ(brewgate::getStaticField<long long>("java/lang/Long", "MIN_VALUE"), LLONG_MIN);
    EXPECT_EQ(brewgate::getStaticField<int>(typedTarget, "LIMIT"), 42);
    StaticField<int> counter(typedTarget, "counter");
    EXPECT_EQ(counter.get(), 5);
    // Read-modify-write through a single StaticField value. The check after it goes by name, so it
    // sees the update only if both paths reach the same Java field.
    counter.set(counter.get() + 1);
    EXPECT_EQ(brewgate::getStaticField<int>(typedTarget, "counter"), 6);
    // A non-ASCII UTF-8 string must come back byte for byte after the round trip through Java.
    brewgate::setStaticField<std::string>(typedTarget, "label", "\xF0\x9D\x92\x9C");
    EXPECT_EQ(StaticField<std::string>(typedTarget, "label").get(), "\xF0\x9D\x92\x9C");
    PrintStream out = brewgate::getStaticField<PrintStream>("java/lang/System", "out");
    // A static field of a reference type comes back as a typed tag, and it tests true when it is
    // not null.
    EXPECT_TRUE(out);
}

TEST_F(TypedValues, FieldFailures) {
    // Taken as an untyped Ref, so the per-name and per-Field checks below see an object of a class
    // other than TypedTarget.
    Ref list = brewgate::construct("java/util/ArrayList");
    expectFailures(
        {
            {"a misspelt field", [] { brewgate::getStaticField<int>("java/lang/Integer", "MAX_VALU"); },
             Kind::FieldNotFound, "static field java/lang/Integer.MAX_VALU I not found: check the name"},
            {"the wrong type", [] { brewgate::getStaticField<long long>("java/lang/Integer", "MAX_VALUE"); },
             Kind::FieldNotFound, "static field java/lang/Integer.MAX_VALUE J not found"},
            {"an instance field as static", [] { StaticField<int>(typedTarget, "i"); }, Kind::FieldNotFound,
             "static field de/ormelo/brewgate/test/TypedTarget.i I not found"},
            {"a field by name", [&] { brewgate::getField<int>(list, "i"); }, Kind::FieldNotFound,
             "field java.util.ArrayList.i I not found"},
            {"a Field on an object of another class", [&] { Field<int>(typedTarget, "i").get(list); },
             Kind::BridgeError, "i of de/ormelo/brewgate/test/TypedTarget called on an object of another class"},
            {"a Field on null", [] { Field<int>(typedTarget, "i").get(Ref()); }, Kind::NullReference,
             "i called on a null reference"},
            {"a null String field as std::string",
             [] {
                 TypedTarget target = brewgate::construct<TypedTarget>();
                 // A null const char* stores Java null in the String field. Reading it back as
                 // std::string has no value to give, so it throws NullReference.
                 brewgate::setField<std::string>(target, "text", static_cast<const char*>(nullptr));
                 brewgate::getField<std::string>(target, "text");
             },
             Kind::NullReference, "text returned a null String"},
        },
        env());
}

// One primitive type's arrays: a vector through Java (Arrays.copyOf) and
// back, what Java sees in it (Arrays.toString), and an Array's members.
template <typename T>
void primitiveArrayRoundTrips(const std::vector<T>& values, const std::string& javaText) {
    // Java array lengths are int, so the size is narrowed once here for every comparison below.
    const int length = static_cast<int>(values.size());
    // A std::vector argument goes to Java as a primitive array, and the result converts back.
    // copyOf with the same length must return equal values.
    EXPECT_EQ(brewgate::callStatic<std::vector<T>>("java/util/Arrays", "copyOf", values, length), values);
    EXPECT_EQ(brewgate::callStatic<std::string>("java/util/Arrays", "toString", values), javaText);
    Array<T> made = Array<T>::from(values);
    EXPECT_EQ(made.length(), length);
    EXPECT_EQ(made.read(), values);
    EXPECT_EQ(brewgate::callStatic<std::string>("java/util/Arrays", "toString", made), javaText);
    // Copying to length + 1 makes a longer array. For {5}, copy holds two elements, and index 1 is
    // the slot the write and read below use.
    Array<T> copy = brewgate::callStatic<Array<T>>("java/util/Arrays", "copyOf", made, length + 1);
    EXPECT_EQ(copy.length(), length + 1);
    // Skipped for the empty case, where values[0] does not exist.
    if (length > 0) {
        T last{};
        // Region write and read of a single element at the end, exercising offsets other than 0.
        copy.write(length, 1, &values[0]);
        copy.read(length, 1, &last);
        EXPECT_EQ(last, values[0]);
    }
}

TEST_F(TypedValues, ArraysOfEveryPrimitiveType) {
    primitiveArrayRoundTrips<std::int8_t>({-128, 0, 127}, "[-128, 0, 127]");
    primitiveArrayRoundTrips<char16_t>({u'a', u'\u00e4', u'z'}, "[a, \xC3\xA4, z]");
    primitiveArrayRoundTrips<short>({-32768, 1, 32767}, "[-32768, 1, 32767]");
    primitiveArrayRoundTrips<int>({INT_MIN, 0, INT_MAX}, "[-2147483648, 0, 2147483647]");
    primitiveArrayRoundTrips<long long>({LLONG_MIN, 1, LLONG_MAX},
                                        "[-9223372036854775808, 1, 9223372036854775807]");
    primitiveArrayRoundTrips<float>({1.5f, -0.25f, 0.0f}, "[1.5, -0.25, 0.0]");
    primitiveArrayRoundTrips<double>({0.5, -2.0, 1e300}, "[0.5, -2.0, 1.0E300]");
    // The empty and one-element arrays check the edge lengths 0 and 1.
    primitiveArrayRoundTrips<int>({}, "[]");
    primitiveArrayRoundTrips<int>({5}, "[5]");
}

// bool has no array of its own in C++ (std::vector<bool> packs its bits):
// its elements are converted one by one.
TEST_F(TypedValues, BooleanArrays) {
    const std::vector<bool> values{true, false, true};
    EXPECT_EQ(brewgate::callStatic<std::vector<bool>>("java/util/Arrays", "copyOf", values, 3), values);
    EXPECT_EQ(brewgate::callStatic<std::string>("java/util/Arrays", "toString", values), "[true, false, true]");
    Array<bool> made = Array<bool>::from(values);
    // Starts at true so the read must overwrite it. A read that did nothing would fail the check.
    bool second = true;
    made.read(1, 1, &second);
    EXPECT_FALSE(second);
    const bool yes = true;
    made.write(1, 1, &yes);
    // After the write, all three elements are true.
    EXPECT_EQ(made.read(), std::vector<bool>(3, true));
}

// A million ints each way in one region call; Java's hash of them matches.
TEST_F(TypedValues, AMillionInts) {
    std::vector<int> values(1000000);
    int javaHash = 1;
    for (std::size_t at = 0; at < values.size(); ++at) {
        // The multiplication is done in unsigned arithmetic so it wraps instead of overflowing a
        // signed int; the cast then gives a spread of negative and positive values.
        values[at] = static_cast<int>(at * 2654435761u);
        // Arrays.hashCode starts at 1 and computes 31 * h + element on Java ints. The unsigned
        // arithmetic reproduces Java's wraparound without signed overflow.
        javaHash = static_cast<int>(31u * static_cast<unsigned>(javaHash) + static_cast<unsigned>(values[at]));
    }
    Array<int> made = Array<int>::from(values);
    EXPECT_EQ(made.length(), 1000000);
    EXPECT_EQ(brewgate::callStatic<int>("java/util/Arrays", "hashCode", made), javaHash);
    std::vector<int> back(values.size());
    // One region read of all 1,000,000 elements into a buffer that is already sized.
    made.read(0, made.length(), back.data());
    EXPECT_EQ(back, values);
    EXPECT_EQ(brewgate::callStatic<std::vector<int>>("java/util/Arrays", "copyOf", values, 1000000), values);
}

TEST_F(TypedValues, ArraysOfReferences) {
    EXPECT_EQ(brewgate::callStatic<std::string>(bridgeTarget, "joined", std::vector<std::string>{"a", "\xC3\xA4", ""}),
              "3:a|\xC3\xA4||");
    EXPECT_EQ(brewgate::callStatic<std::vector<std::string>>(bridgeTarget, "words"),
              (std::vector<std::string>{"eins", "zwei"}));
    // A Java null array, taken as Array, gives an empty Array that tests false. Taken as a vector,
    // the same result fails; see ArrayFailures.
    EXPECT_FALSE(brewgate::callStatic<Array<std::string>>(typedTarget, "noWords")) << "a null array, taken as Array";

    // grid(2, 3) returns an int[][]. Each row is taken as Array<int>, and the expected row 1 is
    // {10, 11, 12}.
    Array<Array<int>> grid = brewgate::callStatic<Array<Array<int>>>(typedTarget, "grid", 2, 3);
    EXPECT_EQ(grid.length(), 2);
    EXPECT_EQ(grid.get(1).read(), (std::vector<int>{10, 11, 12}));
    grid.set(0, Array<int>::from({7}));
    // deepToString takes Object[], so the int[][] is cast to Array<Ref>. Row 0 was replaced by {7}
    // above.
    EXPECT_EQ(brewgate::callStatic<std::string>("java/util/Arrays", "deepToString", brewgate::cast<Array<Ref>>(
                                                                                         Ref(grid.get()))),
              "[[7], [10, 11, 12]]");

    // The elements of a new String array are null until they are set. get(1) cannot make a
    // std::string from null, so it throws.
    Array<std::string> words = Array<std::string>::make(2);
    words.set(0, "eins");
    EXPECT_THROW(words.get(1), brewgate::NullReference) << "a null element taken as std::string";
    EXPECT_EQ(words.get(0), "eins");
}

TEST_F(TypedValues, ArrayFailures) {
    expectFailures(
        {
            {"a region past the end",
             [] {
                 int into[2];
                 // On a length-3 array, a region from index 2 of length 2 would reach index 3, so
                 // Java reports it.
                 Array<int>::make(3).read(2, 2, into);
             },
             Kind::JavaException, "java.lang.ArrayIndexOutOfBoundsException"},
            {"an element past the end", [] { Array<Ref>::make(1).get(1); }, Kind::JavaException,
             "java.lang.ArrayIndexOutOfBoundsException"},
            {"a negative length", [] { Array<int>::make(-1); }, Kind::JavaException,
             "java.lang.NegativeArraySizeException"},
            {"a read into null", [] { Array<int>::make(3).read(0, 1, nullptr); }, Kind::BridgeError,
             "Array: read into a null pointer"},
            {"an element of the wrong class",
             [] { brewgate::cast<Array<std::string>>(brewgate::box(1)); }, Kind::BridgeError,
             "an object of java.lang.Integer is not an instance of [Ljava/lang/String;"},
            {"a null array as a vector", [] { brewgate::callStatic<std::vector<std::string>>(typedTarget, "noWords"); },
             Kind::NullReference, "noWords returned a null array: take the result as Array<E> (or Ref)"},
            {"a member of an empty Array", [] { Array<int>().length(); }, Kind::NullReference,
             "an array member called on a null reference"},
        },
        env());
}

// Values where Java wants an Object: boxed on the way in, unboxed on the
// way out, only into the C++ type of their own box.
TEST_F(TypedValues, Boxing) {
    // A generic lambda, so each Boxed type below is passed with its own type and Java reports the
    // box class it received.
    const auto kindOf = [](const auto& value) { return brewgate::callStatic<std::string>(typedTarget, "kindOf", value); };
    EXPECT_EQ(kindOf(Boxed<bool>(true)), "Boolean true");
    EXPECT_EQ(kindOf(Boxed<std::int8_t>(-1)), "Byte -1");
    EXPECT_EQ(kindOf(Boxed<char16_t>(u'\u00e4')), "Character \xC3\xA4");
    EXPECT_EQ(kindOf(Boxed<short>(-2)), "Short -2");
    EXPECT_EQ(kindOf(Boxed<int>(7)), "Integer 7");
    EXPECT_EQ(kindOf(Boxed<long long>(1LL << 40)), "Long 1099511627776");
    EXPECT_EQ(kindOf(Boxed<float>(0.5f)), "Float 0.5");
    EXPECT_EQ(kindOf(Boxed<double>(2.5)), "Double 2.5");
    EXPECT_EQ(kindOf(Boxed<std::string>("gr\xC3\xBCn")), "String gr\xC3\xBCn");
    // A C++ long is boxed as Long, and a string literal is boxed as String.
    EXPECT_EQ(kindOf(brewgate::box(3L)), "Long 3");
    EXPECT_EQ(kindOf(brewgate::box("text")), "String text");

    // echo gives back its Object argument. Asking for Boxed<int> checks that the result is an
    // Integer before unboxing it.
    EXPECT_EQ(static_cast<int>(brewgate::callStatic<Boxed<int>>(typedTarget, "echo", Boxed<int>(7))), 7);
    EXPECT_EQ(brewgate::callStatic<Boxed<double>>(typedTarget, "echo", Boxed<double>(2.5)).value(), 2.5);
    EXPECT_EQ(brewgate::callStatic<Boxed<std::string>>(typedTarget, "echo", Boxed<std::string>("x")).value(), "x");
    EXPECT_EQ(brewgate::unbox<bool>(brewgate::box(true)), true);
    EXPECT_EQ(brewgate::unbox<char16_t>(brewgate::box(u'q')), u'q');

    // The Boxed<int> parameter lets add take a plain int: add(list, 5) boxes 5. get's Object
    // result is unboxed as an Integer.
    Method<bool(Boxed<int>)> add("java/util/List", "add");
    Method<Boxed<int>(int)> get("java/util/List", "get");
    ArrayList list = brewgate::construct<ArrayList>();
    add(list, 5);
    add(list, -6);
    EXPECT_EQ(get(list, 1).value(), -6);
    EXPECT_EQ(brewgate::call<std::string>(list, "toString"), "[5, -6]");

    // objects() builds a Java Object array, boxing each value and passing an empty Ref as null.
    // With no values it is an empty array, which joins to "".
    EXPECT_EQ(brewgate::callStatic<std::string>(typedTarget, "joinAll",
                                                brewgate::objects(1, "two", 3.5, true, Ref(), std::string("six"))),
              "1|two|3.5|true|null|six|");
    EXPECT_EQ(brewgate::callStatic<std::string>(typedTarget, "joinAll", brewgate::objects()), "");

    expectFailures(
        {
            {"an Integer asked for as a Long",
             [] { brewgate::callStatic<Boxed<long long>>(typedTarget, "echo", Boxed<int>(7)); }, Kind::BridgeError,
             "echo gave an object of java.lang.Integer, not of java/lang/Long"},
            {"a String asked for as an int", [] { brewgate::unbox<int>(brewgate::box("7")); }, Kind::BridgeError,
             "unbox gave an object of java.lang.String, not of java/lang/Integer"},
            {"null asked for as an int", [] { brewgate::callStatic<Boxed<int>>(typedTarget, "echo", Ref()); },
             Kind::NullReference, "echo returned a null Object: take the result as Ref"},
        },
        env());
}

// Parameters given as the bridge's letters instead of the C++ types.
TEST_F(TypedValues, CallsDescribedByLetters) {
    // Each letter gives the Java parameter type, and C++ arguments are converted to it. For abs,
    // "L" turns -5 into a long, giving 5, while "D" turns -2 into a double, giving 2.0.
    EXPECT_EQ(brewgate::callStatic<int>("java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7), 7);
    EXPECT_EQ(brewgate::callStatic<long long>("java/lang/Math", "abs", BREWGATE_LETTERS("L"), -5), 5);
    EXPECT_EQ(brewgate::callStatic<double>("java/lang/Math", "abs", BREWGATE_LETTERS("D"), -2), 2.0);
    EXPECT_EQ(brewgate::callStatic<std::string>(bridgeTarget, "concat", BREWGATE_LETTERS("JG;JG;"), "a",
                                                std::string("b")),
              "ab");
    Ref number = brewgate::box(9);
    EXPECT_EQ(brewgate::callStatic<std::string>(bridgeTarget, "describe",
                                                BREWGATE_LETTERS("ZBCSILFDJG;Jjava/lang/Integer;[I"), true, 1, u'c',
                                                2, 3, 4, 5.5f, 6.5, "g", number, Array<int>::from({1, 2})),
              "true 1 99 2 3 4 5.5 6.5 g 9 [1, 2]");
    EXPECT_EQ(brewgate::callStatic<std::string>(typedTarget, "kindOf", BREWGATE_LETTERS("Jjava/lang/Object;"), number),
              "Integer 9");
    EXPECT_EQ(brewgate::callStatic<std::string>("java/util/Arrays", "toString", BREWGATE_LETTERS("[I"),
                                                Array<int>::from({1, 2})),
              "[1, 2]");
    Ref builder = brewgate::construct("java/lang/StringBuilder", BREWGATE_LETTERS("JG;"), "abc");
    // Both "" and "V" describe a call with no parameters, as the two checks expect.
    EXPECT_EQ(brewgate::call<int>(builder, "length", BREWGATE_LETTERS("")), 3);
    EXPECT_EQ(brewgate::call<std::string>(builder, "toString", BREWGATE_LETTERS("V")), "abc");
}

TEST_F(TypedValues, ConstructorsAndCasts) {
    // With no class name, the constructor's class comes from the TypedTarget tag. For a Ref
    // result, as on the next line, the class must be named.
    brewgate::Constructor<TypedTarget()> makeTarget;
    brewgate::Constructor<Ref(int)> withCapacity("java/util/ArrayList");
    // The first five characters are the boolean field z, which is still false on a fresh object.
    EXPECT_EQ(brewgate::call<std::string>(makeTarget(), "fields").substr(0, 5), "false");
    Ref list = withCapacity(10);
    brewgate::call<bool>(list, "add", brewgate::box(1));

    List asList = brewgate::cast<List>(list);
    EXPECT_EQ(Method<int()>("java/util/List", "size")(asList), 1);
    // Casting null does not fail; it gives an empty tag.
    EXPECT_FALSE(brewgate::cast<List>(Ref())) << "null casts to an empty tag";
    expectFailures({{"a list cast to an Iterator", [&] { brewgate::cast<Iterator>(list); }, Kind::BridgeError,
                     "an object of java.util.ArrayList is not an instance of java/util/Iterator"},
                    {"a tag made of a Ref of another class", [&] { Iterator it{Ref(list.get())}; }, Kind::BridgeError,
                     "an object of java.util.ArrayList is not an instance of java/util/Iterator"},
                    {"a Method called on a tag of another class",
                     [&] {
                         Iterator it = brewgate::call<Iterator>(asList, "iterator");
                         // A Method declared on List checks its receiver's class, so an Iterator
                         // tag is refused before the call.
                         Method<int()>("java/util/List", "size")(it);
                     },
                     Kind::BridgeError, "size of java/util/List called on an object of another class"}},
                   env());
}

// One call site serves every class and method name it is given, in any
// order (BridgeTarget.sum adds, TypedTarget.sum multiplies).
TEST_F(TypedValues, ACallSiteServesEveryNameAndClass) {
    struct Case {
        const char* className;
        const char* method;
        int a, b;
        int expected;
    } cases[] = {
        {"java/lang/Math", "max", 3, 7, 7},
        {"java/lang/Math", "min", 3, 7, 3},
        {bridgeTarget, "sum", 3, 7, 10},
        {typedTarget, "sum", 3, 7, 21},
        {"java/lang/Math", "max", -1, -2, -1},
        {"java/lang/Integer", "compare", 1, 2, -1},
    };
    // Three rounds over the same list, so the site keeps meeting names and classes it has seen
    // before, mixed with others. BridgeTarget.sum gives 3 + 7 = 10, and TypedTarget.sum gives 3 *
    // 7 = 21.
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases)
            EXPECT_EQ(brewgate::callStatic<int>(c.className, c.method, c.a, c.b), c.expected)
                << c.className << "." << c.method;
}

// Calls by name in a loop, once their site knows the method: no allocation
// on the caller's side (a key built per call would show here).
TEST_F(TypedValues, CallsByNameAllocateNothingOnceKnown) {
    Ref list = brewgate::construct("java/util/ArrayList");
    TypedTarget target = brewgate::construct<TypedTarget>();
    // A Method made once, outside the counted loop. Its lookup is not part of what is measured.
    Method<int()> size("java/util/List", "size");
    const auto calls = [&] {
        long long sum = 0;
        sum += brewgate::callStatic<int>("java/lang/Math", "max", 3, 7);
        sum += brewgate::call<int>(list, "size");
        sum += size(list);
        // INT_MAX is odd, so this adds 1. Per call the total is 7 + 0 + 0 + 1 + 0 = 8, with the
        // list empty and field i at 0, so 1000 calls give 8000.
        sum += brewgate::getStaticField<int>("java/lang/Integer", "MAX_VALUE") & 1;
        sum += brewgate::getField<int>(target, "i");
        return sum;
    };
    // A warm-up call, so every site has seen its method before allocations are counted.
    calls();
    long long sum = 0;
    // Only the allocations made inside this lambda are counted. The expected count is zero.
    const long allocations = java_side::allocationsDuring([&] {
        for (int i = 0; i < 1000; ++i)
            sum += calls();
    });
    EXPECT_EQ(sum, 8000);
    EXPECT_EQ(allocations, 0);
}

// Elements taken as local references: no global reference made per element.
TEST_F(TypedValues, AWalkWithLocalReferences) {
    Method<bool(Ref)> add("java/util/List", "add");
    Method<Iterator()> iterator("java/util/List", "iterator");
    Method<bool()> hasNext("java/util/Iterator", "hasNext");
    // next returns a LocalRef, so each element stays a local reference and is not turned into a
    // global one.
    Method<brewgate::LocalRef<jobject>()> next("java/util/Iterator", "next");
    Method<int()> hashCode("java/lang/Object", "hashCode");
    ArrayList list = brewgate::construct<ArrayList>();
    for (int i = 0; i < 1000; ++i)
        add(list, brewgate::box(i));
    Iterator it = iterator(list);
    // Counting starts after the list and iterator are built, so only the walk's references are
    // counted.
    java_side::GlobalReferenceCount references;
    long long sum = 0;
    while (hasNext(it))
        sum += hashCode(next(it));
    // The hashCode of each Integer is its value, so the sum is 0 + 1 + ... + 999 = 499500.
    EXPECT_EQ(sum, 999 * 1000 / 2);
    EXPECT_EQ(references.live(), 0);
}

}  // namespace
