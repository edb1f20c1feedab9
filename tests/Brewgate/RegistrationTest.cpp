// Native registration against a real Java VM: single functions and tables
// bound to native methods of the test class and called back from Java, and
// every refusal with its status and trace lines. One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::messagesOf;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

jint JNICALL nativeSum(JNIEnv*, jclass, jint a, jint b) { return 100 * a + b; }

jstring JNICALL nativeEcho(JNIEnv* env, jclass, jstring text) {
    const char* bytes = env->GetStringUTFChars(text, nullptr);
    std::string echoed = std::string("echo ") + bytes;
    env->ReleaseStringUTFChars(text, bytes);
    return env->NewStringUTF(echoed.c_str());
}

void* address(jint(JNICALL* function)(JNIEnv*, jclass, jint, jint)) { return reinterpret_cast<void*>(function); }
void* address(jstring(JNICALL* function)(JNIEnv*, jclass, jstring)) { return reinterpret_cast<void*>(function); }

const std::string only = "Bei dem Aufruf einer c/c++ Funktion von Java koennen nur Java-Typen Uebergeben werden!";
const std::string returnOnly = "koennen nur Java-Typen Zur\xFC" "ckgeben werden!";

using Registration = BridgeTest;

TEST_F(Registration, OneFunctionIsCalledBackFromJava) {
    StdoutCapture capture;
    EXPECT_EQ(bridge->registerFunction(bridgeTarget, "nativeSum", "II", "I", address(nativeSum)), 0);
    int status = -1;
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "callNativeSum", "II", 2, 3), 203);
    std::string output = finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(messagesOf(output, "Brewgate::registerFunction"),
              (Lines{"Methode nativeSum der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert...",
                     "..fertig"}));
    EXPECT_EQ(messagesOf(output, "Brewgate::createSignature").back(),
              "VENK::Rueckgabe als signature: (II)I Anzahl Parameter: 2");
}

struct RefusalCase {
    const char* what;
    const char* method;
    const char* letters;
    const char* returnLetters;
    int status;
    Lines messages;
    const char* pending;
};

TEST_F(Registration, RefusalsOfOneFunction) {
    const RefusalCase cases[] = {
        {"native return letter", "nativeSum", "II", "Nc", 501,
         {"Fehler bei der Registrierung der Funktion nativeSum", "Bei dem Aufruf einer c/c++ Funktion von Java,",
          returnOnly},
         ""},
        {"native parameter letter", "nativeEcho", "Ng", "JG;", 401,
         {"Fehler bei der Registrierung der Funktion nativeEcho", only}, ""},
        {"bad parameter letter", "nativeSum", "IX", "I", 5, {}, ""},
        // The letter error wins over the native letter before it.
        {"bad letter after a native one", "nativeSum", "NiX", "I", 5, {}, ""},
        {"not declared native", "sum", "II", "I", 402, {"Methode sum der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert...",
                                                     "! Can't register functions !"},
         "java.lang.NoSuchMethodError: Method 'int de.ormelo.brewgate.test.BridgeTarget.sum(int, int)' is not "
         "declared as native"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        StdoutCapture capture;
        EXPECT_EQ(bridge->registerFunction(bridgeTarget, c.method, c.letters, c.returnLetters, address(nativeSum)),
                  c.status);
        std::string output = finish(capture);
        EXPECT_EQ(messagesOf(output, "Brewgate::registerFunction"), c.messages);
        EXPECT_EQ(takeException(), c.pending);
    }
    StdoutCapture capture;
    // Letters are read before the class is looked up: nothing is pending.
    EXPECT_EQ(bridge->registerFunction("de/ormelo/brewgate/test/Missing", "nativeSum", "IX", "I", address(nativeSum)), 5);
    EXPECT_EQ(takeException(), "");
    EXPECT_EQ(bridge->registerFunction("de/ormelo/brewgate/test/Missing", "nativeSum", "II", "I", address(nativeSum)), 1);
    finish(capture);
    EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
}

// A null name, letters, function or table is refused before the VM sees it:
// status 11, one trace line, nothing registered, nothing pending.
TEST_F(Registration, NullInputsAreRefused) {
    const char* const cls = bridgeTarget;
    void* const sum = address(nativeSum);
    Brewgate::CFunctions noName[] = {{"nativeSum", "II", "I", sum}, {nullptr, "II", "I", sum}};
    Brewgate::CFunctions noLetters[] = {{"nativeSum", nullptr, "I", sum}};
    Brewgate::CFunctions noFunction[] = {{"nativeSum", "II", "I", nullptr}};
    struct Case {
        const char* what;
        std::function<int()> registration;
        const char* function;
    } cases[] = {
        {"method name", [&] { return bridge->registerFunction(cls, nullptr, "II", "I", sum); }, "Brewgate::registerFunction"},
        {"letters", [&] { return bridge->registerFunction(cls, "nativeSum", nullptr, "I", sum); }, "Brewgate::registerFunction"},
        {"return letters", [&] { return bridge->registerFunction(cls, "nativeSum", "II", nullptr, sum); }, "Brewgate::registerFunction"},
        {"function", [&] { return bridge->registerFunction(cls, "nativeSum", "II", "I", nullptr); }, "Brewgate::registerFunction"},
        {"record name", [&] { return bridge->registerFunctions(cls, noName, 2); }, "Brewgate::registerFunctions"},
        {"record letters", [&] { return bridge->registerFunctions(cls, noLetters, 1); }, "Brewgate::registerFunctions"},
        {"record function", [&] { return bridge->registerFunctions(cls, noFunction, 1); }, "Brewgate::registerFunctions"},
        {"table", [&] { return bridge->registerFunctions(cls, nullptr, 3); }, "Brewgate::registerFunctions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StdoutCapture capture;
        EXPECT_EQ(c.registration(), 11);
        std::string output = finish(capture);
        EXPECT_EQ(java_side::traceLines(output).size(), 1u) << output;
        EXPECT_EQ(messagesOf(output, c.function).size(), 1u) << output;
        EXPECT_EQ(takeException(), "");
    }
    // Nothing was bound: Java finds no implementation.
    int status = -1;
    StdoutCapture call;
    bridge->callStaticI(status, cls, "callNativeSum", "II", 1, 2);
    finish(call);
    EXPECT_EQ(takeException().rfind("java.lang.UnsatisfiedLinkError", 0), 0u);
}

TEST_F(Registration, ATableIsRegisteredWhole) {
    Brewgate::CFunctions functions[] = {
        {"nativeSum", "II", "I", address(nativeSum)},
        {"nativeEcho", "JG;", "JG;", address(nativeEcho)},
    };
    StdoutCapture capture;
    EXPECT_EQ(bridge->registerFunctions(bridgeTarget, functions, 2), 0);
    int status = -1;
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "callNativeSum", "II", 4, 5), 405);
    std::unique_ptr<char[]> echoed(bridge->callStaticNg(status, bridgeTarget, "callNativeEcho", "Ng", "hi"));
    std::string output = finish(capture);
    EXPECT_STREQ(echoed.get(), "echo hi");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(messagesOf(output, "Brewgate::registerFunctions"),
              (Lines{"Methode nativeSum mit der Signatur <(II)I> aus der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert",
                     "Methode nativeEcho mit der Signatur <(Ljava/lang/String;)Ljava/lang/String;> aus der Klasse "
                     "de/ormelo/brewgate/test/BridgeTarget wird registriert",
                     "..fertig"}));

    StdoutCapture empty;
    EXPECT_EQ(bridge->registerFunctions(bridgeTarget, functions, 0), 0);
    EXPECT_EQ(finish(empty), "");
}

TEST_F(Registration, AFailedRecordRegistersNothing) {
    Brewgate::CFunctions functions[] = {
        {"nativeSum", "II", "I", address(nativeSum)},
        {"nativeEcho", "Ng", "JG;", address(nativeEcho)},
        {"nativeEcho", "JG;", "JG;", address(nativeEcho)},
    };
    StdoutCapture capture;
    EXPECT_EQ(bridge->registerFunctions(bridgeTarget, functions, 3), 401);
    std::string output = finish(capture);
    EXPECT_EQ(messagesOf(output, "Brewgate::registerFunctions"),
              (Lines{"Methode nativeSum mit der Signatur <(II)I> aus der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert",
                     "Fehler bei der Registrierung der Funktion: nativeEcho", only,
                     "Fehler bei der Registrierung der Funktion: nativeEcho",
                     "Bei dem Aufruf einer c/c++ Funktion von Java", returnOnly}));

    // Nothing was bound: Java finds no implementation.
    int status = -1;
    StdoutCapture call;
    bridge->callStaticI(status, bridgeTarget, "callNativeSum", "II", 1, 2);
    finish(call);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(takeException().rfind("java.lang.UnsatisfiedLinkError", 0), 0u);

    // The VM refuses a table with an undeclared method as a whole.
    Brewgate::CFunctions refused[] = {
        {"nativeSum", "II", "I", address(nativeSum)},
        {"noSuchNative", "II", "I", address(nativeSum)},
    };
    StdoutCapture whole;
    EXPECT_EQ(bridge->registerFunctions(bridgeTarget, refused, 2), 402);
    EXPECT_EQ(messagesOf(finish(whole), "Brewgate::registerFunctions").back(), "! Can't register functions !");
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: Method de.ormelo.brewgate.test.BridgeTarget.noSuchNative(II)I not found");
}

}  // namespace
