// Calls that fail, against a real Java VM: the statuses and results the
// host sees, Java exceptions left pending (and every operation refused while
// one is), null class, method and letters. One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"
#include "RefusableOperations.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::messagesOf;
using java_side::nativeText;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

using CallFamilies = BridgeTest;

// The fixture's bridge holds no Java object, which the instance call below relies on.
TEST_F(CallFamilies, StatusesAndResultsOfFailedCalls) {
    const char* const cls = bridgeTarget;
    int status = -1;
    StdoutCapture capture;
    // The lookup matches the whole descriptor: "J" finds only Object results.
    EXPECT_EQ(bridge->callStaticJ(status, cls, "abc", ""), nullptr);
    EXPECT_EQ(status, 2);
    env()->ExceptionClear();
    // Without an instance, findMethod reports the null pointer with status 10 and raises no Java
    // exception.
    EXPECT_EQ(bridge->callObjectI(status, "value", ""), 0);
    EXPECT_EQ(status, 10);
    EXPECT_EQ(bridge->callStaticNc(status, cls, "letterA", ""), 'a');
    EXPECT_EQ(status, 0);
    // A NUL char looks like a failed call's result, so status 100 tells it apart; 'a' comes with
    // status 0.
    EXPECT_EQ(bridge->callStaticNc(status, cls, "nulChar", ""), 0);
    EXPECT_EQ(status, 100);
    // A Java null string counts as success: G and Ng both give nullptr with status 0.
    EXPECT_EQ(bridge->callStaticG(status, cls, "nullText", ""), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge->callStaticNg(status, cls, "nullText", ""), nullptr);
    EXPECT_EQ(status, 0);
    // The status is not checked here; the next call sets it again.
    EXPECT_EQ(nativeText(bridge->callStaticNg(status, cls, "abc", "")), "abc");
    // A signature error still looks the class up, then abandons the call.
    EXPECT_EQ(bridge->callStaticI(status, cls, "sum", "IX", 1, 2), 0);
    EXPECT_EQ(status, 5);
    // Status 1 rather than 5 shows that the class lookup runs before the letters are checked.
    EXPECT_EQ(bridge->callStaticI(status, "de/ormelo/brewgate/test/Missing", "sum", "IX", 1, 2), 0);
    EXPECT_EQ(status, 1);
    std::string output = finish(capture);
    EXPECT_EQ(messagesOf(output, "Brewgate::findMethod"),
              Lines{"Pointer to Object is NULL! Can't open Method <value> with Signature <()I>"});
    EXPECT_EQ(messagesOf(output, "Brewgate::findClass"),
              Lines{"Brewgate::findClass:\tCan't find Java-Class de/ormelo/brewgate/test/Missing"});
    // callStaticI writes no line of its own; the reports come from the lookups.
    EXPECT_EQ(messagesOf(output, "Brewgate::callStaticI").size(), 0u);
    // The unknown class left the bridge's IllegalArgumentException pending, not the VM's
    // NoClassDefFoundError, and takeException takes it.
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
}

TEST_F(CallFamilies, JavaExceptionsStayPendingWithTheStatusUnchanged) {
    StdoutCapture setup;
    Brewgate one(bridgeTarget, "I", 1);
    finish(setup);
    struct ThrowingCase {
        const char* what;
        // True when the call gave its zero result.
        std::function<bool(int&)> callGivesZero;
        const char* exception;
    };
    // Java throws in the first three cases; in the fourth the bridge's conversion of a count of -1
    // fails before any call.
    const ThrowingCase cases[] = {
        {"callStaticI", [&](int& st) { return bridge->callStaticI(st, bridgeTarget, "fail", "I", 3) == 0; },
         "java.lang.IllegalStateException: failed with 3"},
        {"callStaticI array form", [&](int& st) { return bridge->callStaticI(st, bridgeTarget, "fail", "Ni", 4) == 0; },
         "java.lang.IllegalStateException: failed with 4"},
        {"callObjectI", [&](int& st) { return one.callObjectI(st, "failHere", "") == 0; },
         "java.lang.IllegalStateException: instance failed"},
        // A failed conversion: the call is not made, the exception stays.
        {"callStaticG with a bad array", [&](int& st) {
             // The count -1 for the char array makes the conversion fail; the other counts are 0,
             // so those arrays are empty.
             const int none[] = {0};
             return bridge->callStaticG(st, bridgeTarget, "arrays", "NacNasNaiNalNafNad", -1, none, 0, none, 0, none,
                                        0, none, 0, none, 0, none) == nullptr; },
         "java.lang.NegativeArraySizeException: -1"},
    };
    for (const ThrowingCase& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        // status starts at -1 and must end 0: the bridge reports the call as made and leaves the
        // exception to the host.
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
    // Every operation of targets.five is checked below, so it must exist.
    ASSERT_NE(targets.five.getPtrToJObj(), nullptr);
    const char* const cls = bridgeTarget;
    struct Cause {
        const char* what;
        std::function<int()> leave;  // the status it gives
        int status;
        const char* exception;
    };
    // Three ways to leave an exception pending, with their statuses: 0 for a Java throw, 2 for a
    // failed method lookup, 1 for findClass's replacement exception.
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
    // A constructor writes no status, so the lambda writes 12 when no instance was made; the check
    // for 12 then means the constructor refused.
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
        // Every cause must leave an exception pending, or the refusals below would test nothing.
        ASSERT_TRUE(env()->ExceptionCheck());
        for (const java_side::RefusableOperation& operation : operations) {
            SCOPED_TRACE(operation.function);
            // status starts at 0, so only a write of 12 passes.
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
        // takeException clears the exception; Math.max then gives 7 with status 0, so calls work
        // again before the next cause.
        EXPECT_EQ(takeException(), cause.exception);
        int status = -1;
        StdoutCapture capture2;
        EXPECT_EQ(bridge->callStaticI(status, "java/lang/Math", "max", "II", 3, 7), 7);
        finish(capture2);
        EXPECT_EQ(status, 0);
    }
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
    // givesZero passes the names on and returns whether the result is its type's zero; Ng results
    // compare with "<null>".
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
    // One expected failure: the member, the class name it gets, the expected status (1 for a null
    // class, 2 for a null method) and the function of the one line that reports it.
    struct NullName {
        const Member* member;
        const char* className;
        int status;
        const char* reporter;  // the function of the one line that reports it
        std::string message;   // how that line starts
    };
    std::vector<NullName> cases;
    // Each static member is tried with a null class and with a null method; instance members take
    // no class name, so only with a null method: 13 × 2 + 13 = 39 cases.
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
        // Status 1 marks the null-class case, which gets the real method name "nothing" so that
        // only the class is null.
        const bool zero = c.member->givesZero(status, c.className, c.status == 1 ? "nothing" : none);
        const Lines messages = messagesOf(finish(capture), c.reporter);
        EXPECT_TRUE(zero);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
            // rfind at position 0 tests whether the line starts with the expected text, since the
            // line goes on past it.
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        }
        // A null name is refused before the VM is asked, so nothing is pending.
        EXPECT_EQ(takeException(), "");
    }

    struct NullLetters {
        const char* what;
        std::function<std::string(int&)> call;
        std::string result;
        int status;
        const char* pending;
    };
    // Methods without parameters are found and give their results; sum(int, int) is not, so status
    // 2 with a NoSuchMethodError for sum()I. With null letters the constructor makes an instance
    // whose value reads 0.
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
        // Each case takes its exception, so a pending one cannot refuse the next case.
        EXPECT_EQ(takeException(), c.pending);
    }

    // Both constructors, with and without letters, get a null class name.
    for (const bool withLetters : {false, true}) {
        SCOPED_TRACE(withLetters ? "constructor with letters, null class name" : "constructor, null class name");
        StdoutCapture capture;
        std::unique_ptr<Brewgate> made =
            withLetters ? std::make_unique<Brewgate>(none, "I", 1) : std::make_unique<Brewgate>(none);
        const std::string output = finish(capture);
        EXPECT_EQ(made->getPtrToJObj(), nullptr);
        // The null class name is kept as "".
        EXPECT_EQ(made->className, "");
        EXPECT_EQ(messagesOf(output, "Brewgate::findClass"), Lines{"Brewgate::findClass:\tCan't find Java-Class "});
        EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    }
}

}  // namespace
