#ifndef TESTS_BREWGATE_BRIDGE_SUPPORT_H
#define TESTS_BREWGATE_BRIDGE_SUPPORT_H

// What the bridge's VM tests share: a VM started through a static-call
// Brewgate object from a scratch directory, with brewgate.jar and the test
// classes on the class path, and the check that the VM's JNI checking
// (-Xcheck:jni, set through JAVA_TOOL_OPTIONS by the ".checkjni" entries)
// found nothing in what a test captured. What no test captures, CTest scans
// for the same texts.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "JavaSideSupport.h"
#include "JniCheck.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <memory>
#include <string>
#include <vector>

namespace java_side {

inline const char* const bridgeTarget = "de/ormelo/brewgate/test/BridgeTarget";

// What toString gives for a Java object; "<null>" for null. The object's
// reference stays the caller's.
inline std::string javaTextOf(JNIEnv* env, jobject object) {
    if (object == nullptr)
        return "<null>";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto string = static_cast<jstring>(env->CallObjectMethod(object, toString));
    EXPECT_FALSE(env->ExceptionCheck());
    std::string result = javaText(env, string);
    env->DeleteLocalRef(string);
    env->DeleteLocalRef(objectClass);
    return result;
}

// The text of a native copy the bridge handed over (a char array from
// new[]), which this releases; "<null>" for null.
inline std::string nativeText(char* copy) {
    brewgate::NativeString owned(copy);
    return owned ? std::string(owned.get()) : "<null>";
}

// createJValueArgs over this function's own variable arguments, the way a
// call member hands its va_list on.
inline jvalue* marshal(Brewgate& bridge, int* status, const char* letters, int count, ...) {
    va_list args;
    va_start(args, count);
    jvalue* values = bridge.createJValueArgs(*status, letters, count, "demo/Target", "run", &args);
    va_end(args);
    return values;
}

inline void expectNoJniWarnings(const std::string& output) {
    EXPECT_EQ(jniCheckReports(output), std::vector<std::string>{}) << output;
}

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        JVMHandler::setClasspath(BREWGATE_JAR);
        JVMHandler::addToClasspath(BRIDGE_TEST_JAR);
        StdoutCapture capture;
        bridge.reset(new Brewgate());
        startOutput = finish(capture);
    }
    void TearDown() override {
        StdoutCapture capture;
        bridge.reset();
        finish(capture);
    }

    JNIEnv* env() const { return bridge->jvmHandler->env; }

    // The captured text, checked for JNI warnings.
    static std::string finish(StdoutCapture& capture) {
        std::string output = capture.text();
        expectNoJniWarnings(output);
        return output;
    }

    // The pending exception's class and message, cleared; "" when none.
    std::string takeException() {
        jthrowable pending = env()->ExceptionOccurred();
        if (pending == nullptr)
            return "";
        env()->ExceptionClear();
        jclass throwableClass = env()->FindClass("java/lang/Throwable");
        jmethodID toString = env()->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env()->CallObjectMethod(pending, toString));
        EXPECT_FALSE(env()->ExceptionCheck());
        std::string result = javaText(env(), text);
        env()->DeleteLocalRef(text);
        env()->DeleteLocalRef(throwableClass);
        env()->DeleteLocalRef(pending);
        return result;
    }

    // What toString gives for a call's result, whose local reference this
    // deletes; "<null>" for null.
    std::string resultText(jobject result) {
        brewgate::LocalRef<jobject> owned(env(), result);
        return javaTextOf(env(), owned.get());
    }

    ScratchDir dir;
    std::unique_ptr<Brewgate> bridge;
    std::string startOutput;
};

}  // namespace java_side

#endif
