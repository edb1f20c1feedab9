#ifndef TESTS_BREWGATE_THREAD_SUPPORT_H
#define TESTS_BREWGATE_THREAD_SUPPORT_H

// What the thread tests need beyond the bridge's own fixture: a count of
// the VM's global references as the bridge makes and deletes them, and a
// watch that turns a hang (the VM's end waiting for a thread that will never
// detach) into a failure instead of a test that never ends.

#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"

#include <jni.h>
#include <jvmti.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace java_side {

// Counts NewGlobalRef and DeleteGlobalRef on every thread while it lives,
// through a copy of the VM's JNI function table (JVMTI's
// SetJNIFunctionTable serves all threads, present and future). It also
// counts the deletions made through an env that is not the calling
// thread's: JNI forbids that (-Xcheck:jni aborts on it), yet without the
// check the VM goes along, so only a count shows it in a plain run.
class GlobalReferenceCount {
public:
    GlobalReferenceCount() {
        JavaVM* vm = JVMHandler::jvm;
        if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&jvmti_), JVMTI_VERSION_1_2) != JNI_OK) {
            ADD_FAILURE() << "no JVMTI environment";
            return;
        }
        jniNativeInterface* table = nullptr;
        if (jvmti_->GetJNIFunctionTable(&table) != JVMTI_ERROR_NONE) {
            ADD_FAILURE() << "GetJNIFunctionTable failed";
            return;
        }
        original_ = *table;
        counting_ = *table;
        jvmti_->Deallocate(reinterpret_cast<unsigned char*>(table));
        counting_.NewGlobalRef = &countedNew;
        counting_.DeleteGlobalRef = &countedDelete;
        active() = this;
        installed_ = jvmti_->SetJNIFunctionTable(&counting_) == JVMTI_ERROR_NONE;
        EXPECT_TRUE(installed_) << "SetJNIFunctionTable failed";
    }
    ~GlobalReferenceCount() {
        if (installed_ && JVMHandler::vmExists())
            jvmti_->SetJNIFunctionTable(&original_);
        active() = nullptr;
    }
    GlobalReferenceCount(const GlobalReferenceCount&) = delete;
    GlobalReferenceCount& operator=(const GlobalReferenceCount&) = delete;

    // Made minus deleted since the count began.
    long live() const { return made_.load() - deleted_.load(); }
    long deletedThroughAnotherThreadsEnv() const { return foreignEnv_.load(); }

private:
    static GlobalReferenceCount*& active() {
        static GlobalReferenceCount* count = nullptr;
        return count;
    }
    static jobject JNICALL countedNew(JNIEnv* env, jobject object) {
        GlobalReferenceCount* self = active();
        jobject made = self->original_.NewGlobalRef(env, object);
        if (made != nullptr)
            ++self->made_;
        return made;
    }
    static void JNICALL countedDelete(JNIEnv* env, jobject reference) {
        GlobalReferenceCount* self = active();
        JNIEnv* own = nullptr;
        if (JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_4) != JNI_OK || own != env)
            ++self->foreignEnv_;
        if (reference != nullptr)
            ++self->deleted_;
        self->original_.DeleteGlobalRef(env, reference);
    }

    jvmtiEnv* jvmti_ = nullptr;
    jniNativeInterface original_{};
    jniNativeInterface counting_{};
    bool installed_ = false;
    std::atomic<long> made_{0};
    std::atomic<long> deleted_{0};
    std::atomic<long> foreignEnv_{0};
};

// Runs work on the calling thread; should it not return within the time
// given, the process ends with a failure naming it: a hung DestroyJavaVM
// cannot be interrupted, and a test that waits for CTest's timeout says
// nothing about why.
template <typename Work>
void returnsWithin(std::chrono::seconds limit, const char* what, Work work) {
    std::mutex mutex;
    std::condition_variable done;
    bool returned = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, limit, [&] { return returned; })) {
            std::fprintf(stderr, "HANG: %s did not return within %lld s\n", what,
                         static_cast<long long>(limit.count()));
            std::fflush(stderr);
            std::_Exit(3);
        }
    });
    work();
    {
        std::lock_guard<std::mutex> lock(mutex);
        returned = true;
    }
    done.notify_one();
    watch.join();
}

// The bridge's fixture with the VM's end, by destroying the first object,
// under a watch.
class ThreadTest : public BridgeTest {
protected:
    void endTheVM() {
        using namespace std::chrono_literals;
        StdoutCapture capture;
        returnsWithin(30s, "the VM's end (destroying the first object)", [&] { bridge.reset(); });
        finish(capture);
        EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
    }
};

// Whether the calling thread is attached to the VM.
inline bool attachedToVM() {
    JNIEnv* env = nullptr;
    return JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK;
}

}  // namespace java_side

#endif
