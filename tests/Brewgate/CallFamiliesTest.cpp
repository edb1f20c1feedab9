// The call families against a real Java VM: every result type in both
// families, list and array form; narrow letters in both forms; the
// constructor with arguments; calls without debug lines. The failures are in
// FailedCallsTest.cpp, cached lookups in CachedLookupsTest.cpp, calls on
// native threads in NativeThreadCallsTest.cpp. One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::contains;
using java_side::messagesOf;
using java_side::nativeText;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

using CallFamilies = BridgeTest;

// One row of the table: a label for SCOPED_TRACE, a call that gets the static bridge, the instance
// and the status to write, and the expected result. Each call renders its result as text, so
// results of every type, void included, compare with one EXPECT_EQ; std::to_string prints 2.5 as
// "2.500000".
struct CallCase {
    const char* what;
    std::function<std::string(Brewgate& statics, Brewgate& instance, int& status)> call;
    std::string expected;
};

TEST_F(CallFamilies, EveryResultTypeInBothFamiliesAndForms) {
    // Making the instance prints lines of its own; capturing them apart keeps each case's capture
    // to the output of its call.
    StdoutCapture setup;
    Brewgate six(bridgeTarget, "I", 6);
    finish(setup);
    // Every instance case runs on six, built from the int 6, so the test stops if it was not made.
    ASSERT_NE(six.getPtrToJObj(), nullptr);
    const char* const cls = bridgeTarget;
    // Java strings made once and shared by several cases, passed where the letters say "JG;".
    jstring a = env()->NewStringUTF("a");
    jstring b = env()->NewStringUTF("b");
    // seven is a boxed Integer from Integer.valueOf(7), the argument read by "Jjava/lang/Integer;"
    // in the describe case.
    jclass integerClass = env()->FindClass("java/lang/Integer");
    jobject seven = env()->CallStaticObjectMethod(
        integerClass, env()->GetStaticMethodID(integerClass, "valueOf", "(I)Ljava/lang/Integer;"), 7);
    // Checked here so a failed valueOf cannot surface as a pending exception in the first case.
    ASSERT_FALSE(env()->ExceptionCheck());
    // A Java int[] holding {1, 2}, read by the letter "[I" and printed as "[1, 2]".
    jintArray pair = env()->NewIntArray(2);
    const jint pairValues[] = {1, 2};
    env()->SetIntArrayRegion(pair, 0, 2, pairValues);
    // Native arrays for the Na letters, each passed as a count and then a pointer; chars has no
    // terminating NUL, so the count 2 alone makes "hi".
    const char chars[] = {'h', 'i'};
    const short shorts[] = {-1, 2};
    const int ints[] = {3};
    // The expected "[4]" for 4 + 2^32 = 4294967300 shows that only the low 32 bits of each Nal
    // element arrive.
    const long longs[] = {4L + (1L << 32)};
    const float floats[] = {0.5f};
    const double doubles[] = {0.25, 8};

    // Letters without N use the list form and read the variable argument list; any N letter
    // switches the whole call to the array form, as "INi" shows. Worked: upper('q') gives 'Q',
    // which callStaticC returns as the number 81 and callStaticNc as the char; times(2^20, 2^21)
    // gives 2^41.
    const CallCase cases[] = {
        // static family, list form
        {"callStatic", [&](Brewgate& s, Brewgate&, int& st) { s.callStatic(st, cls, "nothing", ""); return std::string("void"); }, "void"},
        {"callStaticZ", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticZ(st, cls, "not", "Z", JNI_TRUE)); }, "0"},
        {"callStaticB", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticB(st, cls, "nextByte", "B", 41)); }, "42"},
        {"callStaticC", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticC(st, cls, "upper", "C", 'q')); }, "81"},
        {"callStaticD", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticD(st, cls, "twice", "D", 1.25)); }, "2.500000"},
        {"callStaticF", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticF(st, cls, "twiceF", "F", 1.5)); }, "3.000000"},
        {"callStaticG", [&](Brewgate& s, Brewgate&, int& st) { return resultText(s.callStaticG(st, cls, "concat", "JG;JG;", a, b)); }, "ab"},
        {"callStaticI", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticI(st, cls, "sum", "II", 2, 3)); }, "5"},
        {"callStaticJ", [&](Brewgate& s, Brewgate&, int& st) { return resultText(s.callStaticJ(st, cls, "box", "I", 7)); }, "7"},
        {"callStaticL", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticL(st, cls, "times", "LL", jlong{1} << 20, jlong{1} << 21)); }, std::to_string(jlong{1} << 41)},
        {"callStaticNc", [&](Brewgate& s, Brewgate&, int& st) { return std::string(1, s.callStaticNc(st, cls, "upper", "C", 'q')); }, "Q"},
        {"callStaticNg", [&](Brewgate& s, Brewgate&, int& st) { return nativeText(s.callStaticNg(st, cls, "concat", "JG;JG;", a, b)); }, "ab"},
        {"callStaticS", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticS(st, cls, "shorter", "S", 5)); }, "4"},
        {"every Java letter", [&](Brewgate& s, Brewgate&, int& st) {
             // Each letter takes the next argument: Z 1, B 2, C 'A' (printed 65), S 3, I 4, L
             // jlong 5, F 0.5, D 0.25, then a, seven and pair. L gets a jlong since the plain list
             // form reads 64 bits for it, while 0.5 travels as a double like every float in a
             // variable argument list.
             return resultText(s.callStaticG(st, cls, "describe", "ZBCSILFDJG;Jjava/lang/Integer;[I", 1, 2, 'A', 3, 4, jlong{5}, 0.5, 0.25, a, seven, pair)); },
         "true 2 65 3 4 5 0.5 0.25 a 7 [1, 2]"},
        // static family, array form
        {"callStaticI Ni", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticI(st, cls, "sum", "NiNi", 2, 3)); }, "5"},
        {"callStaticI Nl", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticI(st, cls, "sum", "NlNl", 2L, 3L)); }, "5"},
        {"callStaticI mixed", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticI(st, cls, "sum", "INi", 2, 3)); }, "5"},
        {"callStaticC Nc", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticC(st, cls, "upper", "Nc", 'q')); }, "81"},
        {"callStaticS Ns", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticS(st, cls, "shorter", "Ns", 5)); }, "4"},
        {"callStaticF Nf", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticF(st, cls, "twiceF", "Nf", 1.5)); }, "3.000000"},
        {"callStaticD Nd", [&](Brewgate& s, Brewgate&, int& st) { return std::to_string(s.callStaticD(st, cls, "twice", "Nd", 1.25)); }, "2.500000"},
        {"callStaticG Ng", [&](Brewgate& s, Brewgate&, int& st) { return resultText(s.callStaticG(st, cls, "concat", "NgNg", "x", "y")); }, "xy"},
        {"callStaticNg Ng", [&](Brewgate& s, Brewgate&, int& st) { return nativeText(s.callStaticNg(st, cls, "concat", "NgJG;", "x", b)); }, "xb"},
        {"native arrays", [&](Brewgate& s, Brewgate&, int& st) {
             // Six count-and-pointer pairs, one per native array letter; Java prints the double 8
             // as "8.0".
             return resultText(s.callStaticG(st, cls, "arrays", "NacNasNaiNalNafNad", 2, chars, 2, shorts, 1, ints, 1, longs, 1, floats, 2, doubles)); },
         "hi [-1, 2] [3] [4] [0.5] [0.25, 8.0]"},
        // instance family
        {"callObject", [&](Brewgate&, Brewgate& o, int& st) { o.callObject(st, "touch", ""); return std::string("void"); }, "void"},
        {"callObjectZ", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectZ(st, "isPositive", "")); }, "1"},
        {"callObjectB", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectB(st, "lowByte", "")); }, "6"},
        {"callObjectC", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectC(st, "firstChar", "")); }, "97"},
        {"callObjectD", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectD(st, "half", "")); }, "3.000000"},
        {"callObjectF", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectF(st, "quarter", "")); }, "1.500000"},
        {"callObjectG", [&](Brewgate&, Brewgate& o, int& st) { return resultText(o.callObjectG(st, "text", "")); }, ""},
        {"callObjectI", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectI(st, "plus", "I", 4)); }, "10"},
        {"callObjectI Ni", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectI(st, "plus", "Ni", 4)); }, "10"},
        {"callObjectJ", [&](Brewgate&, Brewgate& o, int& st) {
             // The returned reference need not equal the instance's global reference as a pointer,
             // so IsSameObject compares the objects; deleting it keeps local references from
             // piling up.
             jobject self = o.callObjectJ(st, "self", "");
             bool same = env()->IsSameObject(self, o.getPtrToJObj());
             env()->DeleteLocalRef(self);
             return std::string(same ? "itself" : "another"); }, "itself"},
        {"callObjectL", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectL(st, "square", "")); }, "36"},
        {"callObjectNc", [&](Brewgate&, Brewgate& o, int& st) { return std::string(1, o.callObjectNc(st, "firstChar", "")); }, "a"},
        {"callObjectNg", [&](Brewgate&, Brewgate& o, int& st) { return nativeText(o.callObjectNg(st, "text", "")); }, ""},
        {"callObjectS", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectS(st, "negated", "")); }, "-6"},
    };
    // Each case gets its own capture and starts with status -1, so a call that never writes the
    // status fails the check for 0.
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        // *bridge, the fixture's object, serves the static family; six serves the instance family.
        std::string result = c.call(*bridge, six, status);
        finish(capture);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

// The VM reads Z, B, C and S from a variable argument list as whole ints;
// the bridge narrows them as their letters say, so the list form passes what
// the array form passes.
TEST_F(CallFamilies, NarrowLettersArriveNarrowedInBothForms) {
    // Each value is wider than its letter and only the low bits arrive: 0xFF as B gives -1 and
    // 0x17F gives 0x7F = 127; 0x8000 as S gives -32768 and 0x1FFFF gives 0xFFFF = -1; 0x10041 as C
    // gives 0x41, printed "A"; as Z, 0x100 gives false while 2 gives true.
    struct Case {
        const char* cls;
        const char* letters;
        int value;
        const char* expected;
    } cases[] = {
        {"java/lang/Byte", "B", 0xFF, "-1"},
        {"java/lang/Byte", "B", 0x17F, "127"},
        {"java/lang/Short", "S", 0x8000, "-32768"},
        {"java/lang/Short", "S", 0x1FFFF, "-1"},
        {"java/lang/Character", "C", 0x10041, "A"},
        {"java/lang/Boolean", "Z", 0x100, "false"},
        {"java/lang/Boolean", "Z", 2, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.letters + " " + std::to_string(c.value));
        int status = -1;
        StdoutCapture capture;
        // The letters pick the wrapper's static toString overload, so Java itself prints the
        // narrowed value.
        EXPECT_EQ(nativeText(bridge->callStaticNg(status, c.cls, "toString", c.letters, c.value)), c.expected);
        EXPECT_EQ(status, 0);
        // The same value beside a native letter takes the array form.
        const std::string withNative = std::string(c.letters) + "Ni";
        EXPECT_EQ(nativeText(bridge->callStaticNg(status, bridgeTarget, "firstOf", withNative.c_str(), c.value, 0)),
                  c.expected);
        EXPECT_EQ(status, 0);
        finish(capture);
    }
    // Beside a two-dimensional array, which only the list form can pass.
    jclass intArray = env()->FindClass("[I");
    jobjectArray rows = env()->NewObjectArray(3, intArray, nullptr);
    int status = -1;
    StdoutCapture capture;
    EXPECT_EQ(nativeText(bridge->callStaticNg(status, bridgeTarget, "firstOf", "B[[I", 0x1FF, rows)), "-1 of 3");
    EXPECT_EQ(status, 0);
    finish(capture);
    env()->DeleteLocalRef(rows);
    env()->DeleteLocalRef(intArray);
}

TEST_F(CallFamilies, ConstructorWithArguments) {
    StdoutCapture capture;
    // The letters after the class name pick the constructor: (I)V with 42, and with Ng a native
    // string that arrives as a Java String.
    Brewgate fromInt(bridgeTarget, "I", 42);
    Brewgate fromText(bridgeTarget, "Ng", "hello");
    int status = -1;
    EXPECT_EQ(fromInt.callObjectI(status, "value", ""), 42);
    EXPECT_EQ(nativeText(fromText.callObjectNg(status, "text", "")), "hello");
    EXPECT_EQ(status, 0);
    // A global reference stays valid across native frames and threads, unlike a local one.
    EXPECT_EQ(env()->GetObjectRefType(fromText.getPtrToJObj()), JNIGlobalRefType);
    // BridgeTarget has no constructor taking a double.
    Brewgate unmatched(bridgeTarget, "D", 1.0);
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: Lde/ormelo/brewgate/test/BridgeTarget;.<init>(D)V");
    Brewgate missing("de/ormelo/brewgate/test/Missing", "I", 1);
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    Brewgate refused(bridgeTarget, "L", jlong{9});
    EXPECT_EQ(takeException(), "java.lang.IllegalStateException: refused 9");
    // Only two of the three failures write a line under Brewgate::Brewgate; the constructor that
    // was found, ran and threw writes none.
    std::string output = finish(capture);
    EXPECT_EQ(unmatched.getPtrToJObj(), nullptr);
    EXPECT_EQ(missing.getPtrToJObj(), nullptr);
    EXPECT_EQ(refused.getPtrToJObj(), nullptr);
    // Only a constructor the VM was asked to run reports a missing instance.
    EXPECT_EQ(messagesOf(output, "Brewgate::Brewgate"),
              (Lines{"Can't find Method <<init>> with Signature <(D)V>",
                     "Can't find Java-Class de/ormelo/brewgate/test/BridgeTarget"}));
}

// debugLines NO leaves out the "VENK::" lines and nothing else: the
// results, the statuses and every error line stay.
TEST_F(CallFamilies, QuietCallsLeaveOutOnlyTheDebugLines) {
    StdoutCapture setup;
    Brewgate two(bridgeTarget, "I", 2);
    finish(setup);
    // debugLines is a static switch, so it holds for every Brewgate, the fixture's bridge
    // included; two was built before it so its output was discarded.
    Brewgate::debugLines = Brewgate::NO;
    int status = -1;
    StdoutCapture capture;
    // Successful calls in list form, array form and the instance family must print nothing at all.
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "sum", "II", 2, 3), 5);
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "sum", "NiNi", 2, 3), 5);
    EXPECT_EQ(two.callObjectI(status, "plus", "I", 3), 5);
    EXPECT_EQ(status, 0);
    const std::string quiet = finish(capture);
    EXPECT_EQ(quiet, "");

    StdoutCapture failing;
    // Each failure gives its own status: 5 for the unknown letter X at position 2, 2 for a method
    // not found, 1 for a class not found.
    bridge->callStaticI(status, bridgeTarget, "sum", "IX", 1, 2);
    EXPECT_EQ(status, 5);
    two.callObjectI(status, "plus", "L", jlong{1});
    // The failed lookup leaves a Java exception pending; clearing it keeps the next call from
    // being refused with status 12.
    EXPECT_EQ(status, 2);
    env()->ExceptionClear();
    bridge->callStaticI(status, bridgeTarget, "nosum", "II", 1, 2);
    EXPECT_EQ(status, 2);
    env()->ExceptionClear();
    bridge->callStaticI(status, "de/ormelo/brewgate/test/Missing", "sum", "II", 1, 2);
    EXPECT_EQ(status, 1);
    env()->ExceptionClear();
    const std::string output = finish(failing);
    EXPECT_FALSE(contains(output, "VENK::")) << output;
    EXPECT_EQ(messagesOf(output, "Brewgate::createSignature"),
              (Lines{"Falsche Signatur f\xFCr die Methode <sum>", "der Klasse <de/ormelo/brewgate/test/BridgeTarget>",
                     "Signatur: <IX> unbekannt ist: <X> an Stelle <2>"}));
    EXPECT_EQ(messagesOf(output, "Brewgate::findMethod"), Lines{"Can't find Method <plus> with Signature <(J)I>"});
    EXPECT_EQ(messagesOf(output, "Brewgate::findStaticMethod"),
              Lines{"Can't find static Method <nosum> with Signature <(II)I>"});
    EXPECT_EQ(messagesOf(output, "Brewgate::findClass"),
              Lines{"Brewgate::findClass:\tCan't find Java-Class de/ormelo/brewgate/test/Missing"});
}

}  // namespace
