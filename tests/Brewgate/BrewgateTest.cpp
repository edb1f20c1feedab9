// Brewgate objects and lookups against a real Java VM: static-call and
// instance objects, class and method lookups with their trace lines and
// statuses, the exception report. One VM per TEST.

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
using java_side::contains;
using java_side::linesOf;
using java_side::messagesOf;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

// The plain "VENK::<class pointer><name><descriptor>" lines of the lookups.
Lines lookupLines(const std::string& output) {
    // Collects the trace output's plain lookup lines, in their order, so tests can count them and
    // compare them.
    Lines lines;
    // rfind starting at 0 only tests whether the line starts with the prefix; it searches no
    // further.
    for (const std::string& line : linesOf(output))
        if (line.rfind("VENK::", 0) == 0)
            lines.push_back(line);
    return lines;
}

bool isLookupLine(const std::string& line, const std::string& nameAndDescriptor) {
    // A lookup line starts with "VENK::0x", then a class pointer, and ends with name and
    // descriptor. The size check requires something before the suffix, so "VENK::0x1a<init>()V"
    // matches "<init>()V".
    return line.rfind("VENK::0x", 0) == 0 && line.size() > nameAndDescriptor.size() &&
           line.compare(line.size() - nameAndDescriptor.size(), nameAndDescriptor.size(), nameAndDescriptor) == 0;
}

using BrewgateObject = BridgeTest;

// The fixture's bridge is the static-call object: it has no Java instance, and both it and its
// handler carry the placeholder name.
TEST_F(BrewgateObject, StaticCallObjectHasNoInstance) {
    EXPECT_EQ(bridge->getPtrToJObj(), nullptr);
    EXPECT_EQ(bridge->className, "<Object fuer Statiche Aufrufe>");
    ASSERT_NE(bridge->jvmHandler, nullptr);
    EXPECT_EQ(bridge->jvmHandler->handlerName, "<Object fuer Statiche Aufrufe>");

    int status = 0;
    StdoutCapture capture;
    // findMethod on a null object fails with status 10 before asking the VM, so no exception is
    // left pending.
    EXPECT_EQ(bridge->findMethod(status, bridge->getPtrToJObj(), "value", "()I"), nullptr);
    std::string output = finish(capture);
    EXPECT_EQ(status, 10);
    EXPECT_EQ(messagesOf(output, "Brewgate::findMethod"),
              Lines{"Pointer to Object is NULL! Can't open Method <value> with Signature <()I>"});
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(BrewgateObject, InstanceObjectHoldsAGlobalReference) {
    StdoutCapture capture;
    // Constructing from a class name makes an instance; GetObjectRefType below shows it is held as
    // a global reference.
    Brewgate target(bridgeTarget);
    std::string output = finish(capture);
    ASSERT_NE(target.getPtrToJObj(), nullptr);
    EXPECT_EQ(target.className, bridgeTarget);
    EXPECT_EQ(env()->GetObjectRefType(target.getPtrToJObj()), JNIGlobalRefType);
    jclass cls = env()->FindClass(bridgeTarget);
    EXPECT_TRUE(env()->IsInstanceOf(target.getPtrToJObj(), cls));
    env()->DeleteLocalRef(cls);
    // The constructor's lookup of "<init>" writes its one plain line.
    Lines lines = lookupLines(output);
    ASSERT_EQ(lines.size(), 1u) << output;
    EXPECT_TRUE(isLookupLine(lines[0], "<init>()V")) << lines[0];
    // No trace line comes from a Brewgate function: a successful constructor writes only its plain
    // lookup line.
    for (const java_side::TraceLine& line : java_side::traceLines(output))
        EXPECT_EQ(line.function.rfind("Brewgate::", 0), std::string::npos) << line.message;
}

TEST_F(BrewgateObject, DestructionReleasesTheInstance) {
    jweak watcher;
    {
        StdoutCapture capture;
        Brewgate target(bridgeTarget);
        finish(capture);
        ASSERT_NE(target.getPtrToJObj(), nullptr);
        // A weak global reference does not keep the instance alive, so it shows whether the
        // collector has freed it.
        watcher = env()->NewWeakGlobalRef(target.getPtrToJObj());
    }
    // With the global reference gone, nothing keeps the instance alive.
    jclass system = env()->FindClass("java/lang/System");
    jmethodID gc = env()->GetStaticMethodID(system, "gc", "()V");
    bool collected = false;
    // System.gc is only a request, so it is tried up to ten times. IsSameObject(watcher, nullptr)
    // turns true once the instance is collected.
    for (int attempt = 0; attempt < 10 && !collected; ++attempt) {
        env()->CallStaticVoidMethod(system, gc);
        collected = env()->IsSameObject(watcher, nullptr);
    }
    EXPECT_TRUE(collected);
    env()->DeleteWeakGlobalRef(watcher);
    env()->DeleteLocalRef(system);
}

// One class name that fails to make an instance, with the expected number of lookup lines,
// constructor messages and pending exception.
struct FailedInstanceCase {
    const char* className;
    int lookupLines;
    Lines constructorMessages;
    const char* pending;  // the exception left for the host
};

TEST_F(BrewgateObject, FailedInstanceObjectsServeStaticCalls) {
    // A missing class fails before any method lookup, so it writes no lookup line. Integer is
    // found, but the failing <init> lookup writes its line twice, as in MethodLookups.
    const FailedInstanceCase cases[] = {
        {"de/ormelo/brewgate/test/Missing", 0, {}, "java.lang.IllegalArgumentException: thrown from C code"},
        // Integer has no constructor without arguments.
        {"java/lang/Integer", 2, {"Can't find Method <<init>> with Signature <()V>"}, "java.lang.NoSuchMethodError: Ljava/lang/Integer;.<init>()V"},
    };
    for (const FailedInstanceCase& c : cases) {
        SCOPED_TRACE(c.className);
        StdoutCapture capture;
        Brewgate failed(c.className);
        std::string output = finish(capture);
        EXPECT_EQ(failed.getPtrToJObj(), nullptr);
        EXPECT_EQ(lookupLines(output).size(), static_cast<std::size_t>(c.lookupLines)) << output;
        EXPECT_EQ(messagesOf(output, "Brewgate::Brewgate"), c.constructorMessages);
        // The exception the failed constructor left pending is taken here, before the next case
        // runs.
        EXPECT_EQ(takeException(), c.pending);
    }
}

TEST_F(BrewgateObject, FindClassReportsAndReplacesTheException) {
    int status = 0;
    StdoutCapture capture;
    jclass found = bridge->findClass(status, "java/lang/String");
    EXPECT_EQ(status, 0);
    EXPECT_NE(found, nullptr);
    // Dotted names go to the VM unchanged, and fail there.
    EXPECT_EQ(bridge->findClass(status, "java.lang.String"), nullptr);
    std::string output = finish(capture);
    // The dotted name's failure sets status 1; the earlier success left it at 0.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(messagesOf(output, "Brewgate::findClass"),
              Lines{"Brewgate::findClass:\tCan't find Java-Class java.lang.String"});
    // The VM's own failure is not what stays pending: the bridge leaves an
    // IllegalArgumentException thrown from C code.
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    env()->DeleteLocalRef(found);
}

TEST_F(BrewgateObject, MethodLookups) {
    StdoutCapture setup;
    Brewgate target(bridgeTarget);
    finish(setup);
    int status = 7;  // lookups leave the status alone on success
    jclass cls = env()->FindClass(bridgeTarget);

    StdoutCapture capture;
    // Only the instance lookup writes a lookup line; the static lookup of sum writes none, so
    // exactly one line is expected.
    EXPECT_NE(bridge->findStaticMethod(status, cls, "sum", "(II)I"), nullptr);
    EXPECT_NE(bridge->findMethod(status, target.getPtrToJObj(), "value", "()I"), nullptr);
    std::string output = finish(capture);
    EXPECT_EQ(status, 7);
    Lines lines = lookupLines(output);
    ASSERT_EQ(lines.size(), 1u) << output;
    EXPECT_TRUE(isLookupLine(lines[0], "value()I")) << lines[0];

    StdoutCapture failing;
    // The same name with a wrong descriptor gives status 2, the lookup line twice and one trace
    // message. The VM's NoSuchMethodError stays pending.
    EXPECT_EQ(bridge->findMethod(status, target.getPtrToJObj(), "value", "()J"), nullptr);
    output = finish(failing);
    EXPECT_EQ(status, 2);
    lines = lookupLines(output);
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_TRUE(isLookupLine(lines[0], "value()J")) << lines[0];
    EXPECT_EQ(messagesOf(output, "Brewgate::findMethod"), Lines{"Can't find Method <value> with Signature <()J>"});
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: Lde/ormelo/brewgate/test/BridgeTarget;.value()J");

    // Reset to 0, so the 2 checked below can only come from the static lookup.
    status = 0;
    StdoutCapture failingStatic;
    EXPECT_EQ(bridge->findStaticMethod(status, cls, "sum", "(JJ)J"), nullptr);
    output = finish(failingStatic);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(messagesOf(output, "Brewgate::findStaticMethod"),
              Lines{"Can't find static Method <sum> with Signature <(JJ)J>"});
    // The VM's message marks the missing method as static.
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: static Lde/ormelo/brewgate/test/BridgeTarget;.sum(JJ)J");
    env()->DeleteLocalRef(cls);
}

// Names are native text: the VM gets them in its modified UTF-8, converted
// as every other text is (bytes that are no UTF-8 as Latin-1), never bytes
// it cannot read (-Xcheck:jni aborts the process on those).
TEST_F(BrewgateObject, NamesAreConvertedAsNativeText) {
    // Each case calls a static method with the one int argument 1; status and result are what
    // callStaticI must give back.
    struct Case {
        const char* what;
        const char* className;
        const char* methodName;
        int status;
        jint result;
    };
    // The UTF-8 and the Latin-1 spellings must both reach a method that returns 2. A stray byte in
    // the class name fails the class lookup (status 1), and a cut sequence in the method name
    // fails the method lookup (status 2).
    const Case cases[] = {
        {"UTF-8", bridgeTarget, "gr\xC3\xBC\xC3\x9F" "e", 0, 2},
        {"Latin-1 bytes, no UTF-8", bridgeTarget, "gr\xFC\xDF" "e", 0, 2},
        {"a four-byte character", bridgeTarget, "\xF0\x9D\x92\x9C", 0, 3},
        {"a class name with a byte that is no UTF-8", "de/ormelo/brewgate/test/Bridge\xFFTarget", "sum", 1, 0},
        {"a method name with a cut sequence", bridgeTarget, "gr\xC3", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at -1 shows that callStaticI sets the status to 0 on success, unlike the
        // lookups above, which leave it alone.
        int status = -1;
        StdoutCapture capture;
        const jint result = bridge->callStaticI(status, c.className, c.methodName, "I", 1);
        finish(capture);
        // Any pending exception is taken, so the next case starts with none.
        takeException();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(result, c.result);
    }
}

// A null where a lookup needs a text or a class is the lookup's own failure:
// a trace line and a status, no JNI call with a null it forbids, nothing
// pending.
TEST_F(BrewgateObject, NullInputsOfTheLookupsAreTheirFailures) {
    StdoutCapture setup;
    Brewgate target(bridgeTarget);
    jclass cls = env()->FindClass(bridgeTarget);
    finish(setup);
    jobject instance = target.getPtrToJObj();
    // givesNull makes one lookup with a null argument and reports whether it returned null. status
    // and message are what that failure must leave.
    struct Case {
        const char* function;
        std::function<bool(int&)> givesNull;
        int status;
        const char* message;
    } cases[] = {
        {"Brewgate::findMethod", [&](int& st) { return bridge->findMethod(st, instance, "value", nullptr) == nullptr; }, 2,
         "Can't find Method <value> with Signature <>"},
        {"Brewgate::findMethod", [&](int& st) { return bridge->findMethod(st, instance, nullptr, "()I") == nullptr; }, 2,
         "Can't find Method <> with Signature <()I>"},
        {"Brewgate::findStaticMethod", [&](int& st) { return bridge->findStaticMethod(st, nullptr, "sum", "(II)I") == nullptr; },
         2, "Can't find static Method <sum> with Signature <(II)I>"},
        {"Brewgate::findStaticMethod", [&](int& st) { return bridge->findStaticMethod(st, cls, "sum", nullptr) == nullptr; }, 2,
         "Can't find static Method <sum> with Signature <>"},
        {"Brewgate::findStaticMethod", [&](int& st) { return bridge->findStaticMethod(st, cls, nullptr, "(II)I") == nullptr; }, 2,
         "Can't find static Method <> with Signature <(II)I>"},
        {"Brewgate::findClass", [&](int& st) { return bridge->findClass(st, nullptr) == nullptr; }, 1,
         "Brewgate::findClass:\tCan't find Java-Class "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        int status = 0;
        StdoutCapture capture;
        EXPECT_TRUE(c.givesNull(status));
        std::string output = finish(capture);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messagesOf(output, c.function), Lines{c.message});
        // Nothing is pending: the null is refused before any JNI call could throw.
        EXPECT_EQ(takeException(), "");
    }
    env()->DeleteLocalRef(cls);
}

// Objects that outlive the object that started the VM: once the VM is gone,
// every operation refuses with status 13 and one trace line and asks nothing
// of it, and their destruction touches nothing of it either. (A new object
// cannot be made then: binding to the VM ends the process.)
TEST_F(BrewgateObject, ObjectsThatOutliveTheVMMakeNoJniCall) {
    StdoutCapture setup;
    auto statics = std::make_unique<Brewgate>();
    // Both objects bind to the VM while it runs; instance is built with the constructor descriptor
    // "I" and the argument 3.
    auto instance = std::make_unique<Brewgate>(bridgeTarget, "I", 3);
    jstring text = env()->NewStringUTF("abc");
    jclass cls = env()->FindClass(bridgeTarget);
    finish(setup);
    ASSERT_NE(instance->getPtrToJObj(), nullptr);
    // The fixture's bridge started the VM, so resetting it destroys the VM while the two objects
    // above live on.
    bridge.reset();  // destroys the VM
    ASSERT_EQ(JVMHandler::isRunning, JVMHandler::NO);

    // Every operation tried on the stopped VM must return zero, set status 13 and write exactly
    // one trace line.
    for (const java_side::RefusableOperation& c : java_side::refusableOperations(*statics, *instance, text, cls)) {
        SCOPED_TRACE(c.function);
        int status = 0;
        StdoutCapture capture;
        EXPECT_TRUE(c.givesZero(status));
        std::string output = capture.text();
        EXPECT_EQ(status, 13);
        EXPECT_EQ(java_side::traceLines(output).size(), 1u) << output;
        EXPECT_EQ(messagesOf(output, c.function), Lines{"The Java VM is not running: call not made"}) << output;
    }
    StdoutCapture capture;
    // Destroying the survivors brings the handler count to 0 and writes nothing to the captured
    // output.
    instance.reset();
    statics.reset();
    EXPECT_EQ(JVMHandler::handlerCount, 0);
    EXPECT_EQ(capture.text(), "");
}

TEST_F(BrewgateObject, PrintExceptionWithoutExceptionDoesNothing) {
    StdoutCapture capture;
    // With no exception pending, printException writes nothing and leaves nothing pending.
    bridge->printException();
    EXPECT_EQ(finish(capture), "");
    EXPECT_FALSE(env()->ExceptionCheck());
}

}  // namespace
