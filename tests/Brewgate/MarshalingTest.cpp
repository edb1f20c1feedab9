// Argument marshaling against a real Java VM: the jvalue array that
// createJValueArgs fills from a variable argument list, the array builders,
// and the character and string conversions. The Java values made are read
// back through JNI. One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::javaText;
using java_side::messagesOf;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

using java_side::marshal;

// An array builder over the variable arguments; next receives the int that
// follows what the builder consumed.
template <typename Array>
Array buildArray(Brewgate& bridge, Array (Brewgate::*builder)(int&, void*&), int* status, int* next, ...) {
    // The builder gets the address of this va_list as a void*, so it reads from the same list. The
    // va_arg after it then shows how far the builder got. Example: for 3, three, 77 the builder
    // takes the count and the pointer, and next becomes 77.
    va_list args;
    // va_start needs the last named parameter, so next has to stay last in the list. Everything
    // after it is the builder's count, its element pointer and the trailing int.
    va_start(args, next);
    void* position = &args;
    // position must be an lvalue because the builder takes void*& and may change what it points
    // to.
    Array array = (bridge.*builder)(*status, position);
    *next = va_arg(args, int);
    va_end(args);
    return array;
}

using Marshaling = BridgeTest;

TEST_F(Marshaling, EveryLetterLandsInItsMember) {
    jstring text = env()->NewStringUTF("text");
    jintArray ints = env()->NewIntArray(2);
    // The J...; entry carries a class name of 300 characters, and its object argument must still
    // come back unchanged as values[18].
    const std::string longName = "J" + std::string(300, 'x') + ";";
    const std::string letters = "ZBCSILFDJG;Jjava/lang/Integer;[IVvNcNsNiNlNfNdNg" + longName;
    int status = 0;
    StdoutCapture capture;
    // Each value tests narrowing. 0x101 as Z keeps its low byte 1. 0x1FF as B is -1. 0x10041 as C
    // is 0x41. 0x18000 as S is 0x8000, read as -32768. 0x1FFFF as Ns is -1. -7 - 2^32 as Nl keeps
    // its low 32 bits, 0xFFFFFFF9, which is -7.
    std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, letters.c_str(), 19,
        0x101, 0x1FF, 0x10041, 0x18000, -5, jlong{1} << 40, 1.5, 2.25, text, text, ints,
        'x', 0x1FFFF, 42, -7L - (1L << 32), 0.5, -1e300, "native", text));
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values[0].z, 1);
    EXPECT_EQ(values[1].b, -1);
    EXPECT_EQ(values[2].c, 0x41);
    EXPECT_EQ(values[3].s, -32768);
    EXPECT_EQ(values[4].i, -5);
    EXPECT_EQ(values[5].j, jlong{1} << 40);
    EXPECT_EQ(values[6].f, 1.5f);
    EXPECT_EQ(values[7].d, 2.25);
    EXPECT_EQ(values[8].l, text);
    EXPECT_EQ(values[9].l, text);
    EXPECT_EQ(values[10].l, ints);
    EXPECT_EQ(values[11].c, u'x');
    EXPECT_EQ(values[12].s, -1);
    EXPECT_EQ(values[13].i, 42);
    EXPECT_EQ(values[14].i, -7) << "a native long is narrowed to int";
    EXPECT_EQ(values[15].f, 0.5f);
    EXPECT_EQ(values[16].d, -1e300);
    EXPECT_EQ(javaText(env(), static_cast<jstring>(values[17].l)), "native");
    EXPECT_EQ(values[18].l, text);
    // The Ng entry is a new local reference made by the walk, so the test deletes it. The other
    // references were created by the test itself.
    env()->DeleteLocalRef(values[17].l);
}

TEST_F(Marshaling, NativeArraysBecomeJavaArrays) {
    // More elements than a small fixed staging buffer would take.
    const int n = 300;
    std::vector<int> ints(n);
    std::iota(ints.begin(), ints.end(), -100);
    std::vector<long> longs(n);
    // 2^33 has all 32 low bits zero, so element k narrows to k.
    std::iota(longs.begin(), longs.end(), 1L << 33);  // narrowed: the low 32 bits
    std::vector<short> shorts(n, -3);
    std::vector<float> floats(n, 0.25f);
    std::vector<double> doubles(n, -2.5);
    std::vector<char> chars(n, 'q');
    // One byte above 0x7F among the ASCII bytes checks that element conversion does not depend on
    // the sign of char.
    chars[1] = '\xFC';

    int status = 0;
    StdoutCapture capture;
    // Each Na letter takes a count and then a pointer, so twelve arguments come before the 99 that
    // Ni reads.
    std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, "NaiNalNasNafNadNacNi", 7, n, ints.data(), n,
                                             longs.data(), n, shorts.data(), n, floats.data(), n,
                                             doubles.data(), n, chars.data(), 99));
    finish(capture);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(values[6].i, 99) << "every count and pointer was consumed";
    for (int k = 0; k < 6; ++k)
        ASSERT_EQ(env()->GetArrayLength(static_cast<jarray>(values[k].l)), n) << k;

    std::vector<jint> javaInts(n);
    env()->GetIntArrayRegion(static_cast<jintArray>(values[0].l), 0, n, javaInts.data());
    EXPECT_TRUE(std::equal(ints.begin(), ints.end(), javaInts.begin()));
    env()->GetIntArrayRegion(static_cast<jintArray>(values[1].l), 0, n, javaInts.data());
    // Narrowing 2^33 + k leaves k, giving 0 first and 299 last.
    EXPECT_EQ(javaInts[0], 0);
    EXPECT_EQ(javaInts[n - 1], n - 1);
    std::vector<jshort> javaShorts(n);
    env()->GetShortArrayRegion(static_cast<jshortArray>(values[2].l), 0, n, javaShorts.data());
    EXPECT_EQ(javaShorts[n - 1], -3);
    std::vector<jfloat> javaFloats(n);
    env()->GetFloatArrayRegion(static_cast<jfloatArray>(values[3].l), 0, n, javaFloats.data());
    EXPECT_EQ(javaFloats[n - 1], 0.25f);
    std::vector<jdouble> javaDoubles(n);
    env()->GetDoubleArrayRegion(static_cast<jdoubleArray>(values[4].l), 0, n, javaDoubles.data());
    EXPECT_EQ(javaDoubles[n - 1], -2.5);
    std::vector<jchar> javaChars(n);
    env()->GetCharArrayRegion(static_cast<jcharArray>(values[5].l), 0, n, javaChars.data());
    EXPECT_EQ(javaChars[0], u'q');
    EXPECT_EQ(javaChars[1], 0xFC) << "a byte above 0x7F reads as Latin-1";
    EXPECT_EQ(javaChars[n - 1], u'q');
    // The six arrays are new local references from the walk and are released here.
    for (int k = 0; k < 6; ++k)
        env()->DeleteLocalRef(values[k].l);
}

TEST_F(Marshaling, ArrayBuilders) {
    int status = 5;  // builders reset it
    int next = 0;
    const int three[] = {1, 2, 3};
    StdoutCapture capture;
    // The second call overwrites next, so only 78 is checked. It proves that the empty builder
    // also took exactly its count and pointer.
    jintArray array = buildArray(*bridge, &Brewgate::createJIntArray, &status, &next, 3, three, 77);
    // A count of 0 still gives a non-null Java array of length 0.
    jcharArray empty = buildArray(*bridge, &Brewgate::createJCharArray, &status, &next, 0, "", 78);
    std::string output = finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(next, 78);
    ASSERT_NE(array, nullptr);
    jint back[3];
    env()->GetIntArrayRegion(array, 0, 3, back);
    EXPECT_EQ(std::vector<jint>(back, back + 3), std::vector<jint>({1, 2, 3}));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(env()->GetArrayLength(empty), 0);
    // On success the builders print nothing to standard output.
    EXPECT_EQ(output, "");
}

TEST_F(Marshaling, FailedArrayCreationLeavesItsExceptionPending) {
    struct Case {
        const char* function;
        std::function<jobject(int*, int*)> build;
        const char* message;
    };
    const int one = 1;
    // Only the int builder's message lacks the final period; the other five builders share one
    // message.
    const Case cases[] = {
        {"Brewgate::createJIntArray",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJIntArray, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays"},
        {"Brewgate::createJIntArrayOfLong",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJIntArrayOfLong, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays."},
        {"Brewgate::createJShortArray",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJShortArray, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays."},
        {"Brewgate::createJFloatArray",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJFloatArray, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays."},
        {"Brewgate::createJDoubleArray",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJDoubleArray, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays."},
        {"Brewgate::createJCharArray",
         [&](int* s, int* n) { return buildArray(*bridge, &Brewgate::createJCharArray, s, n, -1, &one, 55); },
         "Fehler beim erzeugen des Integer-Arrays."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // A status of 3 going in and 0 coming out shows that a failed builder still resets status.
        // The failure is reported by the Java exception, not by status.
        int status = 3;
        int next = 0;
        StdoutCapture capture;
        jobject array = c.build(&status, &next);
        std::string output = finish(capture);
        EXPECT_EQ(array, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(next, 55) << "the element pointer is consumed all the same";
        // Each builder prints exactly one line under its own name when creation fails.
        EXPECT_EQ(messagesOf(output, c.function), Lines{c.message});
        EXPECT_EQ(takeException(), "java.lang.NegativeArraySizeException: -1");
    }

    // Inside a walk the exception stops it: nothing more reaches the VM.
    int status = 0;
    StdoutCapture capture;
    // Nai with -1 fails and leaves the exception pending. Ng and Nc are then not converted: their
    // slots stay zero and no new string is made.
    std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, "NaiNgNc", 3, -1, &one, "not converted", 'x'));
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values[0].l, nullptr);
    EXPECT_EQ(values[1].l, nullptr);
    EXPECT_EQ(values[2].c, 0);
    EXPECT_EQ(takeException(), "java.lang.NegativeArraySizeException: -1");
}

struct WalkErrorCase {
    const char* letters;
    // The status the walk is expected to set: 5 for an unknown letter, 7 for an unknown letter
    // after N, 9 for a missing ';'.
    int status;
    std::string lastMessage;
    int filled;  // entries written before the error
};

TEST_F(Marshaling, WalkErrorsStopAtTheFaultyLetter) {
    jintArray ints = env()->NewIntArray(1);
    const WalkErrorCase cases[] = {
        {"NaI", 5, "Signatur: <NaI> unbekannt ist: <I> an Stelle <3>", 0},
        {"Ni[[INi", 5, "Signatur: <Ni[[INi> unbekannt als JArray ist: <[> an Stelle <4>", 1},
        {"NiNx", 7, "Signatur: <NiNx> unbekannt ist: <Nx> an Stelle <3>", 1},
        {"NiX", 5, "Signatur: <NiX> unbekannt ist: <X> an Stelle <3>", 1},
        {"NiJ", 9, "In der Signatur: <NiJ> fehlt das Zeichen <;>", 1},
        {"NiJjava/lang/Integer", 9, "In der Signatur: <NiJjava/lang/Integer> fehlt das Zeichen <;>", 1},
    };
    for (const WalkErrorCase& c : cases) {
        SCOPED_TRACE(c.letters);
        int status = 0;
        StdoutCapture capture;
        // Every case passes 11, ints, 12. Only a leading Ni consumes 11 before the error.
        std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, c.letters, 3, 11, ints, 12));
        std::string output = finish(capture);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messagesOf(output, "Brewgate::createJValueArgs"),
                  (Lines{"Falsche Signatur f\xFCr die Methode <run>", "der Klasse <demo/Target>", c.lastMessage}));
        if (c.filled == 1) {
            EXPECT_EQ(values[0].i, 11);
        }
        // Checking j reads all 8 bytes of the slot, so any partial write would show.
        EXPECT_EQ(values[c.filled].j, 0) << "nothing stored after the error";
    }

    // One '[' with a primitive element is an array reference.
    int status = 0;
    StdoutCapture capture;
    std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, "[INi", 2, ints, 12));
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values[0].l, ints);
    EXPECT_EQ(values[1].i, 12);
}

TEST_F(Marshaling, ACountTooSmallForTheLettersWritesNoFurther) {
    int status = 0;
    const int ints[] = {4, 5};
    StdoutCapture capture;
    // A count of 1 stops after the first Ni, so 2 and 3 are never read.
    std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, "NiNiNi", 1, 1, 2, 3));
    std::unique_ptr<jvalue[]> none(marshal(*bridge, &status, "", 0));
    // The array row beyond the count is neither converted nor written.
    std::unique_ptr<jvalue[]> first(marshal(*bridge, &status, "NiNai", 1, 7, 2, ints));
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values[0].i, 1);
    EXPECT_EQ(first[0].i, 7);
    EXPECT_FALSE(env()->ExceptionCheck());
}

// Elements from a null pointer: a trace line and status 11, no array, no
// JNI call, and the walk stops there.
TEST_F(Marshaling, NativeArraysFromANullPointerAreRefused) {
    for (const char* letters : {"NaiNi", "NacNi", "NadNi"}) {
        SCOPED_TRACE(letters);
        int status = 0;
        StdoutCapture capture;
        // The count is 3 and the pointer is null; 9 would feed the Ni that follows.
        std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, letters, 2, 3, static_cast<const void*>(nullptr), 9));
        std::string output = finish(capture);
        EXPECT_EQ(status, 11);
        EXPECT_EQ(values[0].l, nullptr);
        // The walk stops at the refused array, so Ni's slot stays zero.
        EXPECT_EQ(values[1].i, 0);
        EXPECT_EQ(java_side::traceLines(output).size(), 1u) << output;
        EXPECT_TRUE(java_side::contains(output, "(3 elements from a NULL pointer)")) << output;
        EXPECT_FALSE(env()->ExceptionCheck());
    }
    int status = 0;
    int next = 0;
    StdoutCapture capture;
    // With a count of 0 a null pointer is accepted, because no element is read.
    jintArray empty = buildArray(*bridge, &Brewgate::createJIntArray, &status, &next, 0, static_cast<const int*>(nullptr), 42);
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(env()->GetArrayLength(empty), 0) << "no element is read from an empty array";
    EXPECT_EQ(next, 42);
}

// Native text is UTF-8 of any length; ill-formed bytes read as Latin-1.
// What comes back is standard UTF-8, with U+0000 as C0 80. Each case goes
// through getUniCodeString and getNativeString, as an Ng argument and an Ng
// result of a call, and as the element of an N a g array (whose elements
// are native text too, not the VM's modified UTF-8).
TEST_F(Marshaling, TextRoundTripsThroughJava) {
    struct Case {
        const char* what;
        // The native input bytes for one case.
        const char* native;
        // The UTF-16 units Java must hold after getUniCodeString.
        std::u16string java;
        // What getNativeString and the calls return, which may differ from the input. For example,
        // x E2 82 is cut short, so E2 and 82 each read as Latin-1 (U+00E2, U+0082) and come back
        // as C3 A2 C2 82.
        const char* back;
    } cases[] = {
        {"ASCII", "abc", u"abc", "abc"},
        {"Latin-1 as UTF-8", "f\xC3\xBCr", u"f\u00FCr", "f\xC3\xBCr"},
        {"BMP", "\xE2\x82\xAC 5", u"\u20AC 5", "\xE2\x82\xAC 5"},
        {"beyond the BMP", "A\xF0\x9F\x98\x80" "B", u"A\U0001F600B", "A\xF0\x9F\x98\x80" "B"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"sequence cut short", "x\xE2\x82", u"x\u00E2\u0082", "x\xC3\xA2\xC2\x82"},
        {"lone Latin-1 byte", "\xFC!", u"\u00FC!", "\xC3\xBC!"},
        {"overlong", "\xC1\xBF", u"\u00C1\u00BF", "\xC3\x81\xC2\xBF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"modified UTF-8 NUL", "a\xC0\x80" "b", std::u16string(u"a\0b", 3), "a\xC0\x80" "b"},
        {"modified UTF-8 pair", "\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = 0;
        StdoutCapture capture;
        jstring java = bridge->getUniCodeString(status, c.native);
        ASSERT_NE(java, nullptr);
        const jsize length = env()->GetStringLength(java);
        std::u16string units(static_cast<std::size_t>(length), u'\0');
        // GetStringRegion copies exactly length units, so an embedded U+0000, as in the NUL case,
        // is compared too.
        env()->GetStringRegion(java, 0, length, reinterpret_cast<jchar*>(units.data()));
        EXPECT_TRUE(units == c.java) << "length " << length;
        // getNativeString returns a new[] buffer that the caller owns, hence unique_ptr<char[]>.
        std::unique_ptr<char[]> back(bridge->getNativeString(status, java));
        EXPECT_STREQ(back.get(), c.back);
        std::unique_ptr<char[]> called(
            bridge->callStaticNg(status, java_side::bridgeTarget, "concat", "NgNg", c.native, ""));
        EXPECT_STREQ(called.get(), c.back);
        EXPECT_EQ(status, 0);
        std::unique_ptr<char[]> joined(
            bridge->callStaticNg(status, java_side::bridgeTarget, "joined", "Nag", 1, &c.native));
        const int joinedStatus = status;
        env()->DeleteLocalRef(java);
        finish(capture);
        // Checked once standard output is back: a failure reported inside the
        // capture would vanish with the captured text.
        EXPECT_STREQ(joined.get(), (std::string("1:") + c.back + "|").c_str());
        EXPECT_EQ(joinedStatus, 0);
    }
}

TEST_F(Marshaling, CharacterAndStringConversions) {
    int status = 0;
    EXPECT_EQ(bridge->getNativeChar(status, 'A'), 'A');
    // 0xFC comes back as 0xC3, the first byte of its UTF-8 form C3 BC, so getNativeChar yields a
    // lead byte for characters above 0x7F.
    EXPECT_EQ(static_cast<unsigned char>(bridge->getNativeChar(status, 0xFC)), 0xC3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge->getNativeChar(status, 0), 0);
    // U+0000 returns 0 and sets status to 100.
    EXPECT_EQ(status, 100);

    // Reset so that the 100 from the NUL case does not spoil the check at the end of this block.
    status = 0;
    EXPECT_EQ(bridge->getUniCodeChar(status, 'x'), 0x78);
    EXPECT_EQ(bridge->getUniCodeChar(status, '\0'), 0);
    // A byte above 0x7F is read as Latin-1 whatever the sign of char, so '\xFC' is 0xFC and not
    // 0xFFFC.
    EXPECT_EQ(bridge->getUniCodeChar(status, '\xFC'), 0xFC);
    EXPECT_EQ(bridge->getUniCodeChar(status, '\x80'), 0x80);
    // 0x20AC gives 0xE2, the first of its three UTF-8 bytes E2 82 AC.
    EXPECT_EQ(static_cast<unsigned char>(bridge->getNativeChar(status, 0x20AC)), 0xE2);
    EXPECT_EQ(static_cast<unsigned char>(bridge->getNativeChar(status, 0x7F)), 0x7F);
    EXPECT_EQ(static_cast<unsigned char>(bridge->getNativeChar(status, 0x80)), 0xC2);
    EXPECT_EQ(status, 0);

    jstring abc = bridge->getUniCodeString(status, "abc");
    EXPECT_EQ(javaText(env(), abc), "abc");
    char writable[] = "mutable";
    // A non-const char array also converts, not only a string literal.
    jstring fromWritable = bridge->getUniCodeString(status, writable);
    EXPECT_EQ(javaText(env(), fromWritable), "mutable");
    // nullptr is cast so that the call picks the const char* form; a null text gives a null
    // jstring.
    EXPECT_EQ(bridge->getUniCodeString(status, static_cast<const char*>(nullptr)), nullptr);

    std::unique_ptr<char[]> native(bridge->getNativeString(status, abc));
    EXPECT_STREQ(native.get(), "abc");
    // A null jstring gives a null pointer rather than an empty buffer.
    EXPECT_EQ(bridge->getNativeString(status, nullptr), nullptr);
    jstring umlaut = env()->NewStringUTF("f\xC3\xBCr");
    // NewStringUTF reads modified UTF-8, which encodes U+00FC the same as standard UTF-8, so the
    // result matches the input bytes.
    std::unique_ptr<char[]> modifiedUtf8(bridge->getNativeString(status, umlaut));
    EXPECT_STREQ(modifiedUtf8.get(), "f\xC3\xBCr");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(env()->ExceptionCheck());
}

// A plain char is signed on x86_64 and unsigned on aarch64: a byte above
// 0x7F reaches the variable argument list as a negative int on the one and
// as 128 to 255 on the other. N c must read it as Latin-1 and B as its low
// byte either way, in the walk and in whole calls. (C takes the low 16 bits
// of the int as it comes, so a plain char above 0x7F is U+FFxx on x86_64:
// hosts pass Java characters for C, native ones with N c.)
TEST_F(Marshaling, CharsAboveAsciiReadTheSameWhateverTheSignOfChar) {
    const struct {
        char native;
        jchar unicode;
        jbyte byte;
        jchar upper;     // BridgeTarget.upper, Character.toUpperCase
        jbyte nextByte;  // BridgeTarget.nextByte, the byte plus one
    } cases[] = {
        {'A', u'A', 0x41, u'A', 0x42},
        {'\x7F', 0x7F, 0x7F, 0x7F, -128},
        {'\x80', 0x80, -128, 0x80, -127},
        {'\xFC', 0xFC, -4, 0xDC, -3},   // ü, Ü
        {'\xFF', 0xFF, -1, 0x178, 0},   // ÿ, Ÿ
    };
    for (const auto& c : cases) {
        // The unsigned value of the byte is printed with each failure, so a failing case is
        // identified the same way on either platform.
        const int code = static_cast<unsigned char>(c.native);
        int status = 0;
        StdoutCapture capture;
        // NcB with a count of 2 passes the same char twice. It is promoted to int with or without
        // sign extension depending on the platform.
        std::unique_ptr<jvalue[]> values(marshal(*bridge, &status, "NcB", 2, c.native, c.native));
        const jchar upper = bridge->callStaticC(status, java_side::bridgeTarget, "upper", "Nc", c.native);
        // B keeps the low byte. 0x7F plus one wraps to -128 as a Java byte, and 0xFF (-1) plus one
        // gives 0.
        const jbyte nextByte = bridge->callStaticB(status, java_side::bridgeTarget, "nextByte", "B", c.native);
        finish(capture);
        EXPECT_EQ(status, 0) << code;
        EXPECT_EQ(values[0].c, c.unicode) << code;
        EXPECT_EQ(values[1].b, c.byte) << code;
        // Java upper-cases U+00FF to U+0178, outside Latin-1, so the C result is a full 16-bit
        // character.
        EXPECT_EQ(upper, c.upper) << code;
        EXPECT_EQ(nextByte, c.nextByte) << code;
    }
}

}  // namespace
