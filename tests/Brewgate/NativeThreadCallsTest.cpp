// Calls from native threads against a real Java VM: four threads at once,
// with and without cached lookups, and a long loop on one attached thread.
// One VM per TEST.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::contains;
using java_side::nativeText;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

using CallFamilies = BridgeTest;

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

}  // namespace
