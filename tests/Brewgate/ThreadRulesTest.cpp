// An object belongs to the thread that made it: used on another thread it
// refuses (status 14) without asking the VM anything; several objects of one
// native thread share its attachment until the last of them goes; and a
// cached instance call holds only for the instance it was made for.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"
#include "RefusableOperations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using java_side::bridgeTarget;
using java_side::BridgeTest;
using java_side::StdoutCapture;
using Lines = std::vector<std::string>;

class ThreadRules : public BridgeTest {};

TEST_F(ThreadRules, EveryOperationOnAnotherThreadIsRefused) {
    StdoutCapture setup;
    java_side::RefusableTargets targets(env());
    finish(setup);
    const std::vector<java_side::RefusableOperation> operations = targets.operations(*bridge);
    for (const java_side::RefusableOperation& operation : operations) {
        SCOPED_TRACE(operation.function);
        int status = 0;
        bool zero = false;
        StdoutCapture capture;
        std::thread other([&] { zero = operation.givesZero(status); });
        other.join();
        const std::string output = finish(capture);
        EXPECT_TRUE(zero);
        EXPECT_EQ(status, 14);
        EXPECT_EQ(java_side::linesOf(output).size(), 1u) << output;
        EXPECT_EQ(java_side::messagesOf(output, operation.function),
                  Lines{"The object belongs to another thread: call not made"})
            << output;
    }
    {
        SCOPED_TRACE("printException, which has no status");
        StdoutCapture capture;
        std::thread other([&] { targets.five.printException(); });
        other.join();
        EXPECT_EQ(java_side::messagesOf(finish(capture), "Brewgate::printException"),
                  Lines{"The object belongs to another thread: call not made"});
    }
    int status = -1;
    StdoutCapture capture;
    EXPECT_EQ(bridge->callStaticI(status, "java/lang/Math", "max", "II", 3, 7), 7) << "its own thread still calls";
    finish(capture);
}

// The first object of a native thread attaches it; it stays attached while
// any object made on it lives, whichever goes first.
TEST_F(ThreadRules, ObjectsOfOneThreadShareItsAttachment) {
    struct Result {
        Lines sizes;
        jint attachedBetween = -1;
        jint attachedAfter = -1;
    } result;
    StdoutCapture capture;
    std::thread worker([&] {
        auto attached = [] {
            JNIEnv* env = nullptr;
            return JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion);
        };
        {
            std::vector<std::unique_ptr<Brewgate>> lists;
            for (int k = 0; k < 3; ++k)
                lists.push_back(std::make_unique<Brewgate>("java/util/ArrayList"));
            lists.front().reset();
            for (std::size_t k = 1; k < lists.size(); ++k) {
                int status = -1;
                const jint size = lists[k]->callObjectI(status, "size", "");
                result.sizes.push_back(std::to_string(status) + ":" + std::to_string(size));
            }
            lists[1].reset();
            result.attachedBetween = attached();
        }  // the vector destroys the last one
        result.attachedAfter = attached();
    });
    worker.join();
    finish(capture);
    EXPECT_EQ(result.sizes, (Lines{"0:0", "0:0"}));
    EXPECT_EQ(result.attachedBetween, JNI_OK);
    EXPECT_EQ(result.attachedAfter, JNI_EDETACHED) << "the last object detaches the thread";
}

TEST_F(ThreadRules, ObjectsDestroyedFirstToLastOnTheirThread) {
    StdoutCapture capture;
    bool called = false;
    std::thread worker([&] {
        std::vector<std::unique_ptr<Brewgate>> lists;
        for (int k = 0; k < 3; ++k)
            lists.push_back(std::make_unique<Brewgate>("java/util/ArrayList"));
        int status = -1;
        called = lists.back()->callObjectI(status, "size", "") == 0 && status == 0;
        lists.erase(lists.begin(), lists.end());
    });
    worker.join();
    finish(capture);
    EXPECT_TRUE(called);
}

// jObj is public: a host may bind another instance to an object. A cached
// instance call made for the old one must not be reused for it.
TEST_F(ThreadRules, ACachedInstanceCallHoldsForItsOwnInstanceOnly) {
    const int cacheLookups = Brewgate::cacheLookups;
    Brewgate::cacheLookups = Brewgate::YES;
    StdoutCapture capture;
    {
        Brewgate list("java/util/ArrayList");
        Brewgate map("java/util/HashMap");
        int status = -1;
        for (const char* word : {"a", "b", "c"})
            list.callObjectZ(status, "add", "Jjava/lang/Object;",
                             brewgate::localRef(*bridge, bridge->getUniCodeString(status, word)).get());
        map.callObjectJ(status, "put", "Jjava/lang/Object;Jjava/lang/Object;", list.getPtrToJObj(),
                        list.getPtrToJObj());
        EXPECT_EQ(list.callObjectI(status, "size", ""), 3);
        const jobject own = list.jObj;
        list.jObj = map.getPtrToJObj();
        EXPECT_EQ(list.callObjectI(status, "size", ""), 1) << "HashMap.size, not ArrayList's method ID";
        EXPECT_EQ(status, 0);
        list.jObj = own;
        EXPECT_EQ(list.callObjectI(status, "size", ""), 3);
    }
    finish(capture);
    Brewgate::cacheLookups = cacheLookups;
}

}  // namespace
