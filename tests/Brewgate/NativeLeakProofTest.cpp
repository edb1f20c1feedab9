// Proof that the LeakSanitizer suppressions of the VM tests leave leaks in
// native code that Java calls visible: a native method registered by this
// host and called from Java loses what it allocates. The sanitizer build runs
// this program expecting LeakSanitizer's report of that allocation; every
// other VM test program carries the same suppressions.

#include <brewgate/JVMHandler.h>

#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using java_side::ScratchDir;

// Several blocks, so that a stale copy of one address on a stack cannot keep
// the report away.
extern "C" void JNICALL nativeLeakOnPurpose(JNIEnv*, jclass) {
    for (int i = 0; i < 8; ++i) {
        char* lost = new char[48];
        std::memset(lost, 'x', 48);
    }
}

TEST(NativeLeakProof, LeakInANativeMethodCalledFromJava) {
    ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(NATIVE_LEAK_JAR);
    auto* handler = new JVMHandler("erster");
    JNIEnv* env = handler->env;
    jclass leaking = env->FindClass("de/ormelo/brewgate/test/LeakOnPurpose");
    ASSERT_NE(leaking, nullptr);
    JNINativeMethod leak{const_cast<char*>("leak"), const_cast<char*>("()V"),
                         reinterpret_cast<void*>(&nativeLeakOnPurpose)};
    ASSERT_EQ(env->RegisterNatives(leaking, &leak, 1), 0);
    jmethodID run = env->GetStaticMethodID(leaking, "run", "()V");
    ASSERT_NE(run, nullptr);
    env->CallStaticVoidMethod(leaking, run);
    EXPECT_FALSE(env->ExceptionCheck());
    delete handler;
}

}  // namespace
