// Native registration against a real Java VM: single functions and tables
// bound to native methods of the test class and called back from Java, and
// every refusal with its status and trace lines, each in the plain form and
// in the checked form (BREWGATE_LETTERS, brewgate::nativeFunction) where
// that compiles; what it refuses to compile is in compile_fail/. One VM per
// TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::javaText;
using java_side::messagesOf;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

jint JNICALL nativeSum(JNIEnv*, jclass, jint a, jint b) { return 100 * a + b; }

jstring JNICALL nativeEcho(JNIEnv* env, jclass, jstring text) {
    const std::string echoed = "echo " + javaText(env, text);
    return env->NewStringUTF(echoed.c_str());
}

using SumFunction = jint(JNICALL*)(JNIEnv*, jclass, jint, jint);

void* address(SumFunction function) { return reinterpret_cast<void*>(function); }
void* address(jstring(JNICALL* function)(JNIEnv*, jclass, jstring)) { return reinterpret_cast<void*>(function); }

const std::string only = "Bei dem Aufruf einer c/c++ Funktion von Java koennen nur Java-Typen Uebergeben werden!";
const std::string returnOnly = "koennen nur Java-Typen Zur\xFC" "ckgeben werden!";

// One registration in one form.
struct Form {
    const char* name;
    std::function<int()> registration;  // empty: the form does not compile for the case
};

class Registration : public BridgeTest {
protected:
    // Undoes every binding of the test class, so that the next form starts
    // unbound (and cannot pass on what the form before it bound).
    void unbindAll() {
        jclass target = env()->FindClass(bridgeTarget);
        EXPECT_EQ(env()->UnregisterNatives(target), 0);
        env()->DeleteLocalRef(target);
        expectUnbound();
    }

    // Java finds no implementation of nativeSum.
    void expectUnbound() {
        int status = -1;
        StdoutCapture call;
        bridge->callStaticI(status, bridgeTarget, "callNativeSum", "II", 1, 2);
        finish(call);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(takeException().rfind("java.lang.UnsatisfiedLinkError", 0), 0u);
    }
};

TEST_F(Registration, OneFunctionIsCalledBackFromJava) {
    const Form forms[] = {
        {"plain", [&] { return bridge->registerFunction(bridgeTarget, "nativeSum", "II", "I", address(nativeSum)); }},
        {"checked", [&] {
             return bridge->registerFunction(bridgeTarget, "nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"),
                                             &nativeSum);
         }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        StdoutCapture capture;
        EXPECT_EQ(form.registration(), 0);
        int status = -1;
        EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "callNativeSum", "II", 2, 3), 203);
        std::string output = finish(capture);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(messagesOf(output, "Brewgate::registerFunction"),
                  (Lines{"Methode nativeSum der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert...",
                         "..fertig"}));
        EXPECT_EQ(messagesOf(output, "Brewgate::createSignature").back(),
                  "VENK::Rueckgabe als signature: (II)I Anzahl Parameter: 2");
        unbindAll();
    }
}

struct RefusalCase {
    const char* what;
    const char* method;
    const char* letters;
    const char* returnLetters;
    int status;
    Lines messages;
    const char* pending;
    // The same registration in the checked form; empty where that does not
    // compile (the letters refused, compile_fail/).
    std::function<int()> checked;
};

TEST_F(Registration, RefusalsOfOneFunction) {
    const char* const missing = "de/ormelo/brewgate/test/Missing";
    const RefusalCase cases[] = {
        {"native return letter", "nativeSum", "II", "Nc", 501,
         {"Fehler bei der Registrierung der Funktion nativeSum", "Bei dem Aufruf einer c/c++ Funktion von Java,",
          returnOnly},
         "", {}},
        {"native parameter letter", "nativeEcho", "Ng", "JG;", 401,
         {"Fehler bei der Registrierung der Funktion nativeEcho", only}, "", {}},
        {"bad parameter letter", "nativeSum", "IX", "I", 5, {}, "", {}},
        // The letter error wins over the native letter before it.
        {"bad letter after a native one", "nativeSum", "NiX", "I", 5, {}, "", {}},
        {"not declared native", "sum", "II", "I", 402, {"Methode sum der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert...",
                                                     "! Can't register functions !"},
         "java.lang.NoSuchMethodError: Method 'int de.ormelo.brewgate.test.BridgeTarget.sum(int, int)' is not "
         "declared as native",
         [&] { return bridge->registerFunction(bridgeTarget, "sum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Form forms[] = {
            {"plain", [&] { return bridge->registerFunction(bridgeTarget, c.method, c.letters, c.returnLetters, address(nativeSum)); }},
            {"checked", c.checked},
        };
        for (const Form& form : forms) {
            if (!form.registration)
                continue;
            SCOPED_TRACE(form.name);
            StdoutCapture capture;
            EXPECT_EQ(form.registration(), c.status);
            std::string output = finish(capture);
            EXPECT_EQ(messagesOf(output, "Brewgate::registerFunction"), c.messages);
            EXPECT_EQ(takeException(), c.pending);
        }
    }
    StdoutCapture capture;
    // Letters are read before the class is looked up: nothing is pending.
    EXPECT_EQ(bridge->registerFunction(missing, "nativeSum", "IX", "I", address(nativeSum)), 5);
    EXPECT_EQ(takeException(), "");
    const Form missingClass[] = {
        {"plain", [&] { return bridge->registerFunction(missing, "nativeSum", "II", "I", address(nativeSum)); }},
        {"checked", [&] {
             return bridge->registerFunction(missing, "nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum);
         }},
    };
    for (const Form& form : missingClass) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(form.registration(), 1);
        EXPECT_EQ(takeException(), "java.lang.IllegalArgumentException: thrown from C code");
    }
    finish(capture);
    expectUnbound();
}

// A null name, letters, function or table is refused before the VM sees it:
// status 11, one trace line, nothing registered, nothing pending.
TEST_F(Registration, NullInputsAreRefused) {
    const char* const cls = bridgeTarget;
    void* const sum = address(nativeSum);
    const SumFunction noSum = nullptr;
    Brewgate::CFunctions noName[] = {{"nativeSum", "II", "I", sum}, {nullptr, "II", "I", sum}};
    Brewgate::CFunctions noLetters[] = {{"nativeSum", nullptr, "I", sum}};
    Brewgate::CFunctions noFunction[] = {{"nativeSum", "II", "I", nullptr}};
    Brewgate::CFunctions checkedNoName[] = {
        brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum),
        brewgate::nativeFunction(nullptr, BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum)};
    Brewgate::CFunctions checkedNoFunction[] = {
        brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), noSum)};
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
        // The checked forms of those that compile in it.
        {"method name, checked", [&] {
             return bridge->registerFunction(cls, nullptr, BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum);
         }, "Brewgate::registerFunction"},
        {"function, checked", [&] {
             return bridge->registerFunction(cls, "nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), noSum);
         }, "Brewgate::registerFunction"},
        {"record name, checked", [&] { return bridge->registerFunctions(cls, checkedNoName, 2); }, "Brewgate::registerFunctions"},
        {"record function, checked", [&] { return bridge->registerFunctions(cls, checkedNoFunction, 1); }, "Brewgate::registerFunctions"},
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
    expectUnbound();
}

// A table in one form.
struct Table {
    const char* name;
    std::vector<Brewgate::CFunctions> functions;
};

TEST_F(Registration, ATableIsRegisteredWhole) {
    const Table tables[] = {
        {"plain", {{"nativeSum", "II", "I", address(nativeSum)}, {"nativeEcho", "JG;", "JG;", address(nativeEcho)}}},
        {"checked",
         {brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum),
          brewgate::nativeFunction("nativeEcho", BREWGATE_LETTERS("JG;"), BREWGATE_LETTERS("JG;"), &nativeEcho)}},
    };
    for (Table table : tables) {
        SCOPED_TRACE(table.name);
        StdoutCapture capture;
        EXPECT_EQ(bridge->registerFunctions(bridgeTarget, table.functions.data(), 2), 0);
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
        unbindAll();

        StdoutCapture empty;
        EXPECT_EQ(bridge->registerFunctions(bridgeTarget, table.functions.data(), 0), 0);
        EXPECT_EQ(finish(empty), "");
    }
}

TEST_F(Registration, AFailedRecordRegistersNothing) {
    // A record that only the plain form can write fails the checked rows
    // around it too.
    const Table failing[] = {
        {"plain",
         {{"nativeSum", "II", "I", address(nativeSum)},
          {"nativeEcho", "Ng", "JG;", address(nativeEcho)},
          {"nativeEcho", "JG;", "JG;", address(nativeEcho)}}},
        {"checked rows around it",
         {brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum),
          {"nativeEcho", "Ng", "JG;", address(nativeEcho)},
          brewgate::nativeFunction("nativeEcho", BREWGATE_LETTERS("JG;"), BREWGATE_LETTERS("JG;"), &nativeEcho)}},
    };
    for (Table table : failing) {
        SCOPED_TRACE(table.name);
        StdoutCapture capture;
        EXPECT_EQ(bridge->registerFunctions(bridgeTarget, table.functions.data(), 3), 401);
        std::string output = finish(capture);
        EXPECT_EQ(messagesOf(output, "Brewgate::registerFunctions"),
                  (Lines{"Methode nativeSum mit der Signatur <(II)I> aus der Klasse de/ormelo/brewgate/test/BridgeTarget wird registriert",
                         "Fehler bei der Registrierung der Funktion: nativeEcho", only,
                         "Fehler bei der Registrierung der Funktion: nativeEcho",
                         "Bei dem Aufruf einer c/c++ Funktion von Java", returnOnly}));
        // Nothing was bound: Java finds no implementation.
        expectUnbound();
    }

    // The VM refuses a table with an undeclared method as a whole (though
    // HotSpot leaves the records before it bound: undone between the forms).
    const Table refused[] = {
        {"plain", {{"nativeSum", "II", "I", address(nativeSum)}, {"noSuchNative", "II", "I", address(nativeSum)}}},
        {"checked",
         {brewgate::nativeFunction("nativeSum", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum),
          brewgate::nativeFunction("noSuchNative", BREWGATE_LETTERS("II"), BREWGATE_LETTERS("I"), &nativeSum)}},
    };
    for (Table table : refused) {
        SCOPED_TRACE(table.name);
        StdoutCapture whole;
        EXPECT_EQ(bridge->registerFunctions(bridgeTarget, table.functions.data(), 2), 402);
        EXPECT_EQ(messagesOf(finish(whole), "Brewgate::registerFunctions").back(), "! Can't register functions !");
        EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: Method de.ormelo.brewgate.test.BridgeTarget.noSuchNative(II)I not found");
        unbindAll();
    }
}

// ---- functions of every Java type, registered in the checked form ----

jstring JNICALL describeHost(JNIEnv* env, jclass, jboolean z, jbyte b, jchar c, jshort s, jint i, jlong j, jfloat f,
                             jdouble d, jstring g, jobject object) {
    const std::string described = std::string(z == JNI_TRUE ? "true" : "false") + " " + std::to_string(b) + " " +
                                  std::to_string(c) + " " + std::to_string(s) + " " + std::to_string(i) + " " +
                                  std::to_string(j) + " " + std::to_string(f) + " " + std::to_string(d) + " " +
                                  javaText(env, g) + " " + java_side::javaTextOf(env, object);
    return env->NewStringUTF(described.c_str());
}

// The first element of a primitive array, read with the VM's function for
// its JNI array type.
template <typename Array, typename Value>
std::string firstOf(JNIEnv* env, Array array, void (JNIEnv::*read)(Array, jsize, jsize, Value*)) {
    Value value{};
    (env->*read)(array, 0, 1, &value);
    if constexpr (std::is_same_v<Value, jboolean>)
        return value == JNI_TRUE ? "true" : "false";
    else
        return std::to_string(value);
}

jstring JNICALL arraysHost(JNIEnv* env, jclass, jbooleanArray z, jbyteArray b, jcharArray c, jshortArray s,
                           jintArray i, jlongArray j, jfloatArray f, jdoubleArray d, jobjectArray g,
                           jobjectArray nested) {
    auto text = static_cast<jstring>(env->GetObjectArrayElement(g, 0));
    auto row = static_cast<jintArray>(env->GetObjectArrayElement(nested, 0));
    const std::string described =
        firstOf(env, z, &JNIEnv::GetBooleanArrayRegion) + " " + firstOf(env, b, &JNIEnv::GetByteArrayRegion) + " " +
        firstOf(env, c, &JNIEnv::GetCharArrayRegion) + " " + firstOf(env, s, &JNIEnv::GetShortArrayRegion) + " " +
        firstOf(env, i, &JNIEnv::GetIntArrayRegion) + " " + firstOf(env, j, &JNIEnv::GetLongArrayRegion) + " " +
        firstOf(env, f, &JNIEnv::GetFloatArrayRegion) + " " + firstOf(env, d, &JNIEnv::GetDoubleArrayRegion) + " " +
        javaText(env, text) + " " + std::to_string(env->GetArrayLength(nested)) + " rows, the first of " +
        std::to_string(env->GetArrayLength(row));
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(row);
    return env->NewStringUTF(described.c_str());
}

jlong JNICALL scaledHost(JNIEnv* env, jobject self, jlong factor) {
    jclass target = env->GetObjectClass(self);
    const jint value = env->GetIntField(self, env->GetFieldID(target, "value", "I"));
    env->DeleteLocalRef(target);
    return value * factor;
}

void JNICALL countHost(JNIEnv* env, jclass, jintArray counter) {
    jint count = 0;
    env->GetIntArrayRegion(counter, 0, 1, &count);
    ++count;
    env->SetIntArrayRegion(counter, 0, 1, &count);
}

// The checked form reads each letter's JNI type from the letter table: Java
// passes exactly those types, so every value arrives whole (a jint for L
// would cut 5000000000, a jboolean read as a wider type would take bytes
// that are not its own).
TEST_F(Registration, CheckedFunctionsTakeEveryJavaTypeAsJniPassesIt) {
    Brewgate::CFunctions functions[] = {
        brewgate::nativeFunction("nativeDescribe", BREWGATE_LETTERS("ZBCSILFDJG;Jjava/lang/Integer;"),
                                 BREWGATE_LETTERS("JG;"), &describeHost),
        brewgate::nativeFunction("nativeArrays", BREWGATE_LETTERS("[Z[B[C[S[I[L[F[D[JG;[[I"), BREWGATE_LETTERS("JG;"),
                                 &arraysHost),
        brewgate::nativeFunction("nativeScaled", BREWGATE_LETTERS("L"), BREWGATE_LETTERS("L"), &scaledHost),
        brewgate::nativeFunction("nativeCount", BREWGATE_LETTERS("[I"), BREWGATE_LETTERS("V"), &countHost),
    };
    StdoutCapture capture;
    ASSERT_EQ(bridge->registerFunctions(bridgeTarget, functions, 4), 0);
    Brewgate six(bridgeTarget, BREWGATE_LETTERS("I"), 6);
    int status = -1;
    brewgate::LocalRef<jstring> described(env(), bridge->callStaticG(status, bridgeTarget, "callNativeDescribe", ""));
    EXPECT_EQ(status, 0);
    brewgate::LocalRef<jstring> arrays(env(), bridge->callStaticG(status, bridgeTarget, "callNativeArrays", ""));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(six.callObjectL(status, "callNativeScaled", BREWGATE_LETTERS("L"), 3000000000), 18000000000);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bridge->callStaticI(status, bridgeTarget, "callNativeCount", ""), 2);
    EXPECT_EQ(status, 0);
    const std::string output = finish(capture);
    EXPECT_EQ(takeException(), "");
    EXPECT_EQ(javaText(env(), described.get()), "true -2 65 -3 4 5000000000 0.500000 0.250000 g 7");
    EXPECT_EQ(javaText(env(), arrays.get()), "true -1 120 -2 3 4000000000 0.500000 0.250000 g 2 rows, the first of 2");
    EXPECT_EQ(messagesOf(output, "Brewgate::registerFunctions").back(), "..fertig");
}

}  // namespace
