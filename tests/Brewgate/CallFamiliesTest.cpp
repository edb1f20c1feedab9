// The call families against a real Java VM: every result type in both
// families, list and array form; the constructor with arguments; the
// failures the host sees as statuses or pending exceptions; native threads.
// One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"
#include "RefusableOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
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

struct CallCase {
    const char* what;
    std::function<std::string(Brewgate& statics, Brewgate& instance, int& status)> call;
    std::string expected;
};

TEST_F(CallFamilies, EveryResultTypeInBothFamiliesAndForms) {
    StdoutCapture setup;
    Brewgate six(bridgeTarget, "I", 6);
    finish(setup);
    ASSERT_NE(six.getPtrToJObj(), nullptr);
    const char* const cls = bridgeTarget;
    jstring a = env()->NewStringUTF("a");
    jstring b = env()->NewStringUTF("b");
    jclass integerClass = env()->FindClass("java/lang/Integer");
    jobject seven = env()->CallStaticObjectMethod(
        integerClass, env()->GetStaticMethodID(integerClass, "valueOf", "(I)Ljava/lang/Integer;"), 7);
    ASSERT_FALSE(env()->ExceptionCheck());
    jintArray pair = env()->NewIntArray(2);
    const jint pairValues[] = {1, 2};
    env()->SetIntArrayRegion(pair, 0, 2, pairValues);
    const char chars[] = {'h', 'i'};
    const short shorts[] = {-1, 2};
    const int ints[] = {3};
    const long longs[] = {4L + (1L << 32)};
    const float floats[] = {0.5f};
    const double doubles[] = {0.25, 8};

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
             jobject self = o.callObjectJ(st, "self", "");
             bool same = env()->IsSameObject(self, o.getPtrToJObj());
             env()->DeleteLocalRef(self);
             return std::string(same ? "itself" : "another"); }, "itself"},
        {"callObjectL", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectL(st, "square", "")); }, "36"},
        {"callObjectNc", [&](Brewgate&, Brewgate& o, int& st) { return std::string(1, o.callObjectNc(st, "firstChar", "")); }, "a"},
        {"callObjectNg", [&](Brewgate&, Brewgate& o, int& st) { return nativeText(o.callObjectNg(st, "text", "")); }, ""},
        {"callObjectS", [&](Brewgate&, Brewgate& o, int& st) { return std::to_string(o.callObjectS(st, "negated", "")); }, "-6"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        std::string result = c.call(*bridge, six, status);
        finish(capture);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

TEST_F(CallFamilies, StatusesAndResultsOfFailedCalls) {
    const char* const cls = bridgeTarget;
    int status = -1;
    StdoutCapture capture;
    // The lookup matches the whole descriptor: "J" finds only Object results.
    EXPECT_EQ(bridge->callStaticJ(status, cls, "abc", ""), nullptr);
    EXPECT_EQ(status, 2);
    env()->ExceptionClear();
    EXPECT_EQ(bridge->callObjectI(status, "value", ""), 0);
    EXPECT_EQ(status, 10);
    EXPECT_EQ(bridge->callStaticNc(status, cls, "letterA", ""), 'a');
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge->callStaticNc(status, cls, "nulChar", ""), 0);
    EXPECT_EQ(status, 100);
    EXPECT_EQ(bridge->callStaticG(status, cls, "nullText", ""), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge->callStaticNg(status, cls, "nullText", ""), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nativeText(bridge->callStaticNg(status, cls, "abc", "")), "abc");
    // A signature error still looks the class up, then abandons the call.
    EXPECT_EQ(bridge->callStaticI(status, cls, "sum", "IX", 1, 2), 0);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(bridge->callStaticI(status, "de/ormelo/brewgate/test/Missing", "sum", "IX", 1, 2), 0);
    EXPECT_EQ(status, 1);
    std::string output = finish(capture);
    EXPECT_EQ(messagesOf(output, "Brewgate::findMethod"),
              Lines{"Pointer to Object is NULL! Can't open Method <value> with Signature <()I>"});
    EXPECT_EQ(messagesOf(output, "Brewgate::findClass"),
              Lines{"Brewgate::findClass:\tCan't find Java-Class de/ormelo/brewgate/test/Missing"});
    EXPECT_EQ(messagesOf(output, "Brewgate::callStaticI").size(), 0u);
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
}

TEST_F(CallFamilies, JavaExceptionsStayPendingWithTheStatusUnchanged) {
    StdoutCapture setup;
    Brewgate one(bridgeTarget, "I", 1);
    finish(setup);
    struct ThrowingCase {
        const char* what;
        std::function<bool(int&)> callGivesZero;
        const char* exception;
    };
    const ThrowingCase cases[] = {
        {"callStaticI", [&](int& st) { return bridge->callStaticI(st, bridgeTarget, "fail", "I", 3) == 0; },
         "java.lang.IllegalStateException: failed with 3"},
        {"callStaticI array form", [&](int& st) { return bridge->callStaticI(st, bridgeTarget, "fail", "Ni", 4) == 0; },
         "java.lang.IllegalStateException: failed with 4"},
        {"callObjectI", [&](int& st) { return one.callObjectI(st, "failHere", "") == 0; },
         "java.lang.IllegalStateException: instance failed"},
        // A failed conversion: the call is not made, the exception stays.
        {"callStaticG with a bad array", [&](int& st) {
             const int none[] = {0};
             return bridge->callStaticG(st, bridgeTarget, "arrays", "NacNasNaiNalNafNad", -1, none, 0, none, 0, none,
                                        0, none, 0, none, 0, none) == nullptr; },
         "java.lang.NegativeArraySizeException: -1"},
    };
    for (const ThrowingCase& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        EXPECT_TRUE(c.callGivesZero(status));
        finish(capture);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(takeException(), c.exception);
    }
}

// While a Java exception is pending JNI allows almost no call. Whatever left
// it (a method that threw, a failed lookup, findClass's replacement), every
// operation then refuses with status 12 and one trace line, asks nothing of
// the VM (the ".checkjni" run would report it) and leaves the exception to
// the host; once the host clears it, calls work again.
TEST_F(CallFamilies, NothingIsCalledWhileAJavaExceptionIsPending) {
    StdoutCapture setup;
    java_side::RefusableTargets targets(env());
    finish(setup);
    ASSERT_NE(targets.five.getPtrToJObj(), nullptr);
    const char* const cls = bridgeTarget;
    struct Cause {
        const char* what;
        std::function<int()> leave;  // the status it gives
        int status;
        const char* exception;
    };
    const Cause causes[] = {
        {"a method that threw", [&] { int st = -1; bridge->callStaticI(st, "java/lang/Integer", "parseInt", "Ng", "notanumber"); return st; },
         0, "java.lang.NumberFormatException: For input string: \"notanumber\""},
        {"a failed method lookup", [&] { int st = -1; bridge->callStaticI(st, "java/lang/Math", "nomax", "II", 3, 7); return st; },
         2, "java.lang.NoSuchMethodError: nomax"},
        {"findClass", [&] { int st = 0; bridge->findClass(st, "no/such/Class"); return st; },
         1, "java.lang.IllegalArgumentException: thrown from C code"},
    };
    // The operations of existing objects, and the two constructors.
    std::vector<java_side::RefusableOperation> operations = targets.operations(*bridge);
    operations.push_back({"Brewgate::Brewgate", [&](int& st) {
                              Brewgate made(cls, "Ng", "x");
                              st = made.getPtrToJObj() == nullptr ? 12 : 0;
                              return true; }});
    operations.push_back({"Brewgate::Brewgate", [&](int& st) {
                              Brewgate made(cls);
                              st = made.getPtrToJObj() == nullptr ? 12 : 0;
                              return true; }});
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        StdoutCapture capture;
        EXPECT_EQ(cause.leave(), cause.status);
        finish(capture);
        ASSERT_TRUE(env()->ExceptionCheck());
        for (const java_side::RefusableOperation& operation : operations) {
            SCOPED_TRACE(operation.function);
            int status = 0;
            StdoutCapture refusal;
            EXPECT_TRUE(operation.givesZero(status));
            std::string output = finish(refusal);
            EXPECT_EQ(status, 12);
            // New objects bind to the VM (JVMHandler's lines); the bridge writes one line.
            int bridgeLines = 0;
            for (const java_side::TraceLine& line : java_side::traceLines(output))
                bridgeLines += line.file == "Handler/Brewgate/Brewgate.cpp";
            EXPECT_EQ(bridgeLines, 1) << output;
            EXPECT_EQ(messagesOf(output, operation.function),
                      Lines{"A Java exception is pending: call not made (takeException first)"})
                << output;
        }
        EXPECT_EQ(takeException(), cause.exception);
        int status = -1;
        StdoutCapture capture2;
        EXPECT_EQ(bridge->callStaticI(status, "java/lang/Math", "max", "II", 3, 7), 7);
        finish(capture2);
        EXPECT_EQ(status, 0);
    }
}

// The VM reads Z, B, C and S from a variable argument list as whole ints;
// the bridge narrows them as their letters say, so the list form passes what
// the array form passes.
TEST_F(CallFamilies, NarrowLettersArriveNarrowedInBothForms) {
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

// A null class name is a class not found (status 1) and a null method name
// a method not found (status 2); neither asks the VM anything, so nothing is
// pending. Null letters read as "": the method without parameters is looked
// up. A constructor reads a null class name as "", which the VM does not
// find: its own exception is described and the bridge's left pending.
TEST_F(CallFamilies, NullNamesAndLettersOfCallsAndConstructors) {
    StdoutCapture setup;
    Brewgate five(bridgeTarget, "I", 5);
    finish(setup);
    const char* const cls = bridgeTarget;
    const char* const none = nullptr;
    struct Member {
        const char* function;
        std::function<bool(int&, const char* className, const char* methodName)> givesZero;
    };
    const Member statics[] = {
        {"Brewgate::callStatic", [&](int& st, const char* c, const char* m) { bridge->callStatic(st, c, m, ""); return true; }},
        {"Brewgate::callStaticB", [&](int& st, const char* c, const char* m) { return bridge->callStaticB(st, c, m, "") == 0; }},
        {"Brewgate::callStaticC", [&](int& st, const char* c, const char* m) { return bridge->callStaticC(st, c, m, "") == 0; }},
        {"Brewgate::callStaticD", [&](int& st, const char* c, const char* m) { return bridge->callStaticD(st, c, m, "") == 0; }},
        {"Brewgate::callStaticF", [&](int& st, const char* c, const char* m) { return bridge->callStaticF(st, c, m, "") == 0; }},
        {"Brewgate::callStaticG", [&](int& st, const char* c, const char* m) { return bridge->callStaticG(st, c, m, "") == nullptr; }},
        {"Brewgate::callStaticI", [&](int& st, const char* c, const char* m) { return bridge->callStaticI(st, c, m, "") == 0; }},
        {"Brewgate::callStaticJ", [&](int& st, const char* c, const char* m) { return bridge->callStaticJ(st, c, m, "") == nullptr; }},
        {"Brewgate::callStaticL", [&](int& st, const char* c, const char* m) { return bridge->callStaticL(st, c, m, "") == 0; }},
        {"Brewgate::callStaticNc", [&](int& st, const char* c, const char* m) { return bridge->callStaticNc(st, c, m, "") == 0; }},
        {"Brewgate::callStaticNg", [&](int& st, const char* c, const char* m) { return nativeText(bridge->callStaticNg(st, c, m, "")) == "<null>"; }},
        {"Brewgate::callStaticS", [&](int& st, const char* c, const char* m) { return bridge->callStaticS(st, c, m, "") == 0; }},
        {"Brewgate::callStaticZ", [&](int& st, const char* c, const char* m) { return bridge->callStaticZ(st, c, m, "") == 0; }},
    };
    const Member instances[] = {
        {"Brewgate::callObject", [&](int& st, const char*, const char* m) { five.callObject(st, m, ""); return true; }},
        {"Brewgate::callObjectB", [&](int& st, const char*, const char* m) { return five.callObjectB(st, m, "") == 0; }},
        {"Brewgate::callObjectC", [&](int& st, const char*, const char* m) { return five.callObjectC(st, m, "") == 0; }},
        {"Brewgate::callObjectD", [&](int& st, const char*, const char* m) { return five.callObjectD(st, m, "") == 0; }},
        {"Brewgate::callObjectF", [&](int& st, const char*, const char* m) { return five.callObjectF(st, m, "") == 0; }},
        {"Brewgate::callObjectG", [&](int& st, const char*, const char* m) { return five.callObjectG(st, m, "") == nullptr; }},
        {"Brewgate::callObjectI", [&](int& st, const char*, const char* m) { return five.callObjectI(st, m, "") == 0; }},
        {"Brewgate::callObjectJ", [&](int& st, const char*, const char* m) { return five.callObjectJ(st, m, "") == nullptr; }},
        {"Brewgate::callObjectL", [&](int& st, const char*, const char* m) { return five.callObjectL(st, m, "") == 0; }},
        {"Brewgate::callObjectNc", [&](int& st, const char*, const char* m) { return five.callObjectNc(st, m, "") == 0; }},
        {"Brewgate::callObjectNg", [&](int& st, const char*, const char* m) { return nativeText(five.callObjectNg(st, m, "")) == "<null>"; }},
        {"Brewgate::callObjectS", [&](int& st, const char*, const char* m) { return five.callObjectS(st, m, "") == 0; }},
        {"Brewgate::callObjectZ", [&](int& st, const char*, const char* m) { return five.callObjectZ(st, m, "") == 0; }},
    };
    struct NullName {
        const Member* member;
        const char* className;
        int status;
        const char* reporter;  // the function of the one line that reports it
        std::string message;   // how that line starts
    };
    std::vector<NullName> cases;
    for (const Member& m : statics) {
        cases.push_back({&m, none, 1, "Brewgate::findClass", "Brewgate::findClass:\tCan't find Java-Class "});
        cases.push_back({&m, cls, 2, "Brewgate::findStaticMethod", "Can't find static Method <> with Signature <()"});
    }
    for (const Member& m : instances)
        cases.push_back({&m, cls, 2, "Brewgate::findMethod", "Can't find Method <> with Signature <()"});
    for (const NullName& c : cases) {
        SCOPED_TRACE(std::string(c.member->function) + (c.status == 1 ? ", null class name" : ", null method name"));
        int status = -1;
        StdoutCapture capture;
        const bool zero = c.member->givesZero(status, c.className, c.status == 1 ? "nothing" : none);
        const Lines messages = messagesOf(finish(capture), c.reporter);
        EXPECT_TRUE(zero);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        }
        EXPECT_EQ(takeException(), "");
    }

    struct NullLetters {
        const char* what;
        std::function<std::string(int&)> call;
        std::string result;
        int status;
        const char* pending;
    };
    const NullLetters lettersCases[] = {
        {"callStatic", [&](int& st) { bridge->callStatic(st, cls, "nothing", none); return std::string("void"); }, "void", 0, ""},
        {"callStaticNc", [&](int& st) { return std::string(1, bridge->callStaticNc(st, cls, "letterA", none)); }, "a", 0, ""},
        {"callStaticNg", [&](int& st) { return nativeText(bridge->callStaticNg(st, cls, "abc", none)); }, "abc", 0, ""},
        {"callObjectI", [&](int& st) { return std::to_string(five.callObjectI(st, "value", none)); }, "5", 0, ""},
        {"callObjectL", [&](int& st) { return std::to_string(five.callObjectL(st, "square", none)); }, "25", 0, ""},
        // sum(int, int) is no method without parameters.
        {"callStaticI of sum", [&](int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", none, 1, 2)); }, "0", 2,
         "java.lang.NoSuchMethodError: static Lde/ormelo/brewgate/test/BridgeTarget;.sum()I"},
        {"constructor", [&](int& st) {
             Brewgate made(cls, none);
             return made.getPtrToJObj() == nullptr ? "no instance" : std::to_string(made.callObjectI(st, "value", "")); },
         "0", 0, ""},
    };
    for (const NullLetters& c : lettersCases) {
        SCOPED_TRACE(std::string(c.what) + ", null letters");
        int status = -1;
        StdoutCapture capture;
        const std::string result = c.call(status);
        finish(capture);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(takeException(), c.pending);
    }

    for (const bool withLetters : {false, true}) {
        SCOPED_TRACE(withLetters ? "constructor with letters, null class name" : "constructor, null class name");
        StdoutCapture capture;
        std::unique_ptr<Brewgate> made =
            withLetters ? std::make_unique<Brewgate>(none, "I", 1) : std::make_unique<Brewgate>(none);
        const std::string output = finish(capture);
        EXPECT_EQ(made->getPtrToJObj(), nullptr);
        EXPECT_EQ(made->className, "");
        EXPECT_EQ(messagesOf(output, "Brewgate::findClass"), Lines{"Brewgate::findClass:\tCan't find Java-Class "});
        EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    }
}

TEST_F(CallFamilies, ConstructorWithArguments) {
    StdoutCapture capture;
    Brewgate fromInt(bridgeTarget, "I", 42);
    Brewgate fromText(bridgeTarget, "Ng", "hello");
    int status = -1;
    EXPECT_EQ(fromInt.callObjectI(status, "value", ""), 42);
    EXPECT_EQ(nativeText(fromText.callObjectNg(status, "text", "")), "hello");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(env()->GetObjectRefType(fromText.getPtrToJObj()), JNIGlobalRefType);
    // BridgeTarget has no constructor taking a double.
    Brewgate unmatched(bridgeTarget, "D", 1.0);
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: Lde/ormelo/brewgate/test/BridgeTarget;.<init>(D)V");
    Brewgate missing("de/ormelo/brewgate/test/Missing", "I", 1);
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    Brewgate refused(bridgeTarget, "L", jlong{9});
    EXPECT_EQ(takeException(), "java.lang.IllegalStateException: refused 9");
    std::string output = finish(capture);
    EXPECT_EQ(unmatched.getPtrToJObj(), nullptr);
    EXPECT_EQ(missing.getPtrToJObj(), nullptr);
    EXPECT_EQ(refused.getPtrToJObj(), nullptr);
    // Only a constructor the VM was asked to run reports a missing instance.
    EXPECT_EQ(messagesOf(output, "Brewgate::Brewgate"),
              (Lines{"Can't find Method <<init>> with Signature <(D)V>",
                     "Can't find Java-Class de/ormelo/brewgate/test/BridgeTarget"}));
}

// Four native threads, each with its own object, call at once: every result
// right, every thread detached at the end, and every line of the output
// whole (the lookup lines of the instance calls included).
class FourThreads : public CallFamilies {
protected:
    void callAtOnce() {
        const int callsPerThread = 500;
        std::vector<int> wrong(4, 0);
        std::vector<int> stillAttached(4, 0);
        std::vector<std::thread> threads;
        StdoutCapture capture;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                {
                    Brewgate own;
                    Brewgate instance(bridgeTarget, "I", t);
                    for (int k = 0; k < callsPerThread; ++k) {
                        int status = -1;
                        if (own.callStaticI(status, bridgeTarget, "sum", "II", t, k) != t + k || status != 0)
                            ++wrong[t];
                        if (own.callStaticI(status, bridgeTarget, "sum", "NiNl", t, long{k}) != t + k || status != 0)
                            ++wrong[t];
                        std::string joined = nativeText(own.callStaticNg(status, bridgeTarget, "concat", "NgNg", "t", "k"));
                        if (joined != "tk" || status != 0)
                            ++wrong[t];
                        if (instance.callObjectI(status, "plus", "I", k) != t + k || status != 0)
                            ++wrong[t];
                    }
                }
                JNIEnv* env = nullptr;
                stillAttached[t] = JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK;
            });
        for (std::thread& thread : threads)
            thread.join();
        std::string output = finish(capture);
        EXPECT_EQ(wrong, std::vector<int>(4, 0));
        EXPECT_EQ(stillAttached, std::vector<int>(4, 0));
        const std::regex whole(
            R"(^(Handler/Brewgate/[A-Za-z]+\.cpp::[A-Za-z]+::~?[A-Za-z]+::[0-9]+.*|VENK::0x[0-9a-f]+(plus\(I\)I|<init>\(I\)V)|)$)");
        Lines torn;
        for (const std::string& line : java_side::linesOf(output))
            if (!std::regex_match(line, whole))
                torn.push_back(line);
        EXPECT_EQ(torn, Lines{});
    }
};

TEST_F(FourThreads, NativeThreadsCallAtTheSameTime) { callAtOnce(); }

// The same with every object caching its lookups: each cache belongs to one
// thread, and the ".checkjni" run sees every reference used rightly.
TEST_F(FourThreads, NativeThreadsCallAtTheSameTimeWithCachedLookups) {
    Brewgate::cacheLookups = Brewgate::YES;
    callAtOnce();
}

// On a native thread nothing frees local references until it detaches, so
// a bridge that left its temporaries behind would pile them up; the VM's
// JNI checking reports that as "exceeds capacity".
TEST_F(CallFamilies, ALongLoopOnAnAttachedThreadKeepsNoLocalReferences) {
    std::string output;
    std::thread worker([&] {
        Brewgate own;
        StdoutCapture capture;
        int status = -1;
        for (int k = 0; k < 2000; ++k) {
            own.callStaticI(status, bridgeTarget, "sum", "II", k, 1);
            own.callStaticI(status, bridgeTarget, "sum", "NiNi", k, 1);
            own.callStaticC(status, bridgeTarget, "upper", "Nc", 'q');
            own.callStaticNc(status, bridgeTarget, "letterA", "");
            delete[] own.callStaticNg(status, bridgeTarget, "concat", "NgNg", "a", "b");
            jstring text = own.callStaticG(status, bridgeTarget, "arrays", "NacNasNaiNalNafNad", 0, "", 0, nullptr, 0,
                                           nullptr, 0, nullptr, 0, nullptr, 0, nullptr);
            own.jvmHandler->env->DeleteLocalRef(text);
        }
        output = capture.text();
    });
    worker.join();
    java_side::expectNoJniWarnings(output);
    EXPECT_TRUE(contains(output, "VENK::Rueckgabe als signature: (II)I Anzahl Parameter: 2"));
}

// debugLines NO leaves out the "VENK::" lines and nothing else: the
// results, the statuses and every error line stay.
TEST_F(CallFamilies, QuietCallsLeaveOutOnlyTheDebugLines) {
    StdoutCapture setup;
    Brewgate two(bridgeTarget, "I", 2);
    finish(setup);
    Brewgate::debugLines = Brewgate::NO;
    int status = -1;
    StdoutCapture capture;
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "sum", "II", 2, 3), 5);
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "sum", "NiNi", 2, 3), 5);
    EXPECT_EQ(two.callObjectI(status, "plus", "I", 3), 5);
    EXPECT_EQ(status, 0);
    const std::string quiet = finish(capture);
    EXPECT_EQ(quiet, "");

    StdoutCapture failing;
    bridge->callStaticI(status, bridgeTarget, "sum", "IX", 1, 2);
    EXPECT_EQ(status, 5);
    two.callObjectI(status, "plus", "L", jlong{1});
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

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// With cacheLookups the results stay right over many calls of several
// methods and classes (two of them with a method of the same name, letters
// and result), both families and both forms; each call is looked up
// once (one "Rueckgabe" line), failures are never kept, and nothing of a
// destroyed object's cache is left for the next object.
TEST_F(CallFamilies, CachedLookupsGiveTheSameResults) {
    Brewgate::cacheLookups = Brewgate::YES;
    StdoutCapture setup;
    auto three = std::make_unique<Brewgate>(bridgeTarget, "I", 3);
    finish(setup);
    const char* const cls = bridgeTarget;
    struct Case {
        std::function<std::string(int k, int& st)> call;
        std::function<std::string(int k)> expected;
    };
    const Case cases[] = {
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", "II", k, 1)); },
         [](int k) { return std::to_string(k + 1); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, "java/lang/Math", "max", "II", k, 50)); },
         [](int k) { return std::to_string(std::max(k, 50)); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", "NiNl", k, long{2})); },
         [](int k) { return std::to_string(k + 2); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticL(st, "java/lang/Math", "abs", "L", jlong{-k})); },
         [](int k) { return std::to_string(k); }},
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Integer", "toString", "I", k)); },
         [](int k) { return std::to_string(k); }},
        // The same method name, letters and result in another class: the class is part of what is kept.
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Character", "toString", "I", 65 + k % 26)); },
         [](int k) { return std::string(1, static_cast<char>('A' + k % 26)); }},
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Byte", "toString", "B", k + 250)); },
         [](int k) { return std::to_string(static_cast<signed char>(k + 250)); }},
        {[&](int k, int& st) { return std::to_string(three->callObjectI(st, "plus", "I", k)); },
         [](int k) { return std::to_string(k + 3); }},
        {[&](int k, int& st) { return std::to_string(three->callObjectI(st, "plus", "Ni", k)); },
         [](int k) { return std::to_string(k + 3); }},
        {[&](int k, int& st) { return resultText(three->callObjectG(st, "text", "")) + std::to_string(k - k); },
         [](int) { return std::string("0"); }},
    };
    StdoutCapture capture;
    Lines wrong;
    for (int k = 0; k < 200; ++k)
        for (const Case& c : cases) {
            int status = -1;
            const std::string result = c.call(k, status);
            if (result != c.expected(k) || status != 0)
                wrong.push_back(std::to_string(k) + ": " + result + " status " + std::to_string(status));
        }
    std::string output = finish(capture);
    EXPECT_EQ(wrong, Lines{});
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: "), std::size(cases)) << "one letter walk per call";
    EXPECT_EQ(countOf(output, "VENK::0x"), 3u) << "one instance lookup per method and letters";

    // A null class or method name beside cached calls of the same letters is
    // an ordinary failure.
    {
        int status = -1;
        StdoutCapture nulls;
        EXPECT_EQ(bridge->callStaticI(status, nullptr, "sum", "II", 1, 2), 0);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(takeException(), "");
        EXPECT_EQ(bridge->callStaticI(status, cls, nullptr, "II", 1, 2), 0);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(three->callObjectI(status, nullptr, "I", 1), 0);
        EXPECT_EQ(status, 2);
        finish(nulls);
    }

    // A failing call after a cached success of another method still traces,
    // every time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int status = -1;
        StdoutCapture failing;
        EXPECT_EQ(bridge->callStaticI(status, cls, "nosum", "II", 1, 2), 0);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(messagesOf(finish(failing), "Brewgate::findStaticMethod"),
                  Lines{"Can't find static Method <nosum> with Signature <(II)I>"});
        EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: nosum");
    }

    // A new object starts with nothing cached, even at the same address.
    StdoutCapture renewal;
    three.reset();
    three = std::make_unique<Brewgate>(bridgeTarget, "I", 4);
    Brewgate statics;
    int status = -1;
    EXPECT_EQ(three->callObjectI(status, "plus", "I", 1), 5);
    EXPECT_EQ(statics.callStaticI(status, cls, "sum", "II", 1, 1), 2);
    output = finish(renewal);
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: (I)I"), 1u) << output;
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: (II)I"), 1u) << output;
}

// NewGlobalRef and DeleteGlobalRef on one thread, counted while an object
// of this class lives: the thread's JNIEnv gets a copy of its function table
// whose two entries count, then pass on to the original ones.
class GlobalReferenceCount {
public:
    explicit GlobalReferenceCount(JNIEnv* env) : env_(env), table_(*env->functions) {
        original = env->functions;
        made = 0;
        deleted = 0;
        table_.NewGlobalRef = &newGlobalRef;
        table_.DeleteGlobalRef = &deleteGlobalRef;
        env_->functions = &table_;
    }
    ~GlobalReferenceCount() { env_->functions = original; }
    GlobalReferenceCount(const GlobalReferenceCount&) = delete;
    GlobalReferenceCount& operator=(const GlobalReferenceCount&) = delete;

    static inline int made = 0;
    static inline int deleted = 0;

private:
    static jobject JNICALL newGlobalRef(JNIEnv* env, jobject object) {
        ++made;
        return original->NewGlobalRef(env, object);
    }
    static void JNICALL deleteGlobalRef(JNIEnv* env, jobject reference) {
        ++deleted;
        original->DeleteGlobalRef(env, reference);
    }

    static inline const JNINativeInterface_* original = nullptr;
    JNIEnv* env_;
    JNINativeInterface_ table_;
};

// What an object's cache holds on to (a global reference per cached class,
// one for the String check) goes when the object goes.
TEST_F(CallFamilies, CachedReferencesGoWithTheObject) {
    Brewgate::cacheLookups = Brewgate::YES;
    Lines results;
    int madeWhileAlive = -1;
    StdoutCapture capture;
    {
        GlobalReferenceCount count(env());
        {
            Brewgate statics;
            for (int round = 0; round < 2; ++round) {
                int status = -1;
                results.push_back(std::to_string(statics.callStaticI(status, "java/lang/Math", "max", "II", 3, 7)));
                results.push_back(nativeText(statics.callStaticNg(status, "java/lang/Integer", "toString", "I", 65)));
                results.push_back(std::to_string(status));
            }
            madeWhileAlive = GlobalReferenceCount::made;
        }
    }
    finish(capture);
    EXPECT_EQ(results, (Lines{"7", "65", "0", "7", "65", "0"}));
    EXPECT_EQ(madeWhileAlive, 3) << "Math, Integer and String, each once";
    EXPECT_EQ(GlobalReferenceCount::deleted, GlobalReferenceCount::made);
}

// The host's own VM options reach the VM, and useJIT lets it compile.
TEST(VMOptions, HostOptionsAndTheJITReachTheVM) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    EXPECT_EQ(JVMHandler::addVMOption("-Dbrewgate.probe=zwei"), 1);
    EXPECT_EQ(JVMHandler::useJIT(), 1);
    StdoutCapture capture;
    {
        Brewgate bridge;
        int status = -1;
        EXPECT_EQ(nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "brewgate.probe")),
                  "zwei");
        const std::string info = nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "java.vm.info"));
        EXPECT_TRUE(contains(info, "mixed mode")) << info;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(JVMHandler::addVMOption("-Dspaet=1"), 0);
        EXPECT_EQ(JVMHandler::useJIT(), 0);
    }
    const std::string output = capture.text();
    java_side::expectNoJniWarnings(output);
    EXPECT_FALSE(contains(output, "-Djava.compiler=NONE")) << output;
    EXPECT_TRUE(contains(output, "OptionString[1]:<-Dbrewgate.probe=zwei>")) << output;
}

// Without useJIT the VM runs interpreted, as it always has.
TEST(VMOptions, TheVMRunsInterpretedByDefault) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    StdoutCapture capture;
    Brewgate bridge;
    int status = -1;
    const std::string info = nativeText(bridge.callStaticNg(status, "java/lang/System", "getProperty", "Ng", "java.vm.info"));
    EXPECT_TRUE(contains(info, "interpreted mode")) << info;
    capture.text();
}

}  // namespace
