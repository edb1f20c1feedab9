// An object belongs to the thread that made it: used on another thread it
// refuses (status 14) without asking the VM anything; several objects of one
// native thread share its attachment until the last of them goes, wherever
// they are destroyed; a thread that ends detaches itself; objects destroyed
// on another thread release their references there; the VM's end never
// hangs on any of it; and a cached instance call holds only for the
// instance it was made for.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include "BridgeSupport.h"
#include "RefusableOperations.h"
#include "ThreadSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using java_side::attachedToVM;
using java_side::bridgeTarget;
using java_side::BridgeTest;
using java_side::GlobalReferenceCount;
using java_side::returnsWithin;
using java_side::StdoutCapture;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

class ThreadRules : public java_side::ThreadTest {
protected:
    // Adds each word to list, an ArrayList's object of this thread.
    void addWords(Brewgate& list, std::initializer_list<const char*> words) {
        for (const char* word : words) {
            int status = -1;
            list.callObjectZ(status, "add", "Jjava/lang/Object;",
                             brewgate::localRef(*bridge, bridge->getUniCodeString(status, word)).get());
            EXPECT_EQ(status, 0);
        }
    }
};

// cacheLookups on while it lives.
class CachedLookups {
public:
    CachedLookups() { Brewgate::cacheLookups = Brewgate::YES; }
    ~CachedLookups() { Brewgate::cacheLookups = before_; }
    CachedLookups(const CachedLookups&) = delete;
    CachedLookups& operator=(const CachedLookups&) = delete;

private:
    int before_ = Brewgate::cacheLookups;
};

// One step at a time between two threads: each waits for the step the
// other hands it.
class Steps {
public:
    void reach(int step) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            step_ = step;
        }
        changed_.notify_all();
    }
    void await(int step) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return step_ >= step; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int step_ = 0;
};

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
    CachedLookups cached;
    StdoutCapture capture;
    {
        Brewgate list("java/util/ArrayList");
        Brewgate map("java/util/HashMap");
        addWords(list, {"a", "b", "c"});
        int status = -1;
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
}

// The host deletes jObj's global reference and stores a new one of another
// class: JNI hands the freed handle value out again, so the cache cannot go
// by the value alone.
TEST_F(ThreadRules, ACachedInstanceCallIsNotReusedForAnotherObjectUnderTheSameHandle) {
    CachedLookups cached;
    StdoutCapture capture;
    {
        Brewgate map("java/util/HashMap");
        Brewgate list("java/util/ArrayList");
        addWords(list, {"a", "b", "c", "d", "e"});
        int status = -1;
        EXPECT_EQ(map.callObjectI(status, "size", ""), 0);
        const jobject before = map.jObj;
        env()->DeleteGlobalRef(map.jObj);
        map.jObj = env()->NewGlobalRef(list.getPtrToJObj());
        EXPECT_EQ(map.jObj, before) << "the VM handed out another handle: this run cannot show the fault";
        EXPECT_EQ(map.callObjectI(status, "size", ""), 5) << "ArrayList.size, not HashMap's method ID";
        EXPECT_EQ(status, 0);
    }
    finish(capture);
}

// Thread T makes a and b; a goes on a helper thread, b on T, which ends:
// T's attachment went with its last object, so the VM's end has nobody to
// wait for.
TEST_F(ThreadRules, TheVMEndsAfterAnObjectWasDestroyedOnAnotherThread) {
    StdoutCapture capture;
    bool detachedByItsLastObject = false;
    std::thread owner([&] {
        auto a = std::make_unique<Brewgate>("java/util/ArrayList");
        auto b = std::make_unique<Brewgate>("java/util/ArrayList");
        std::thread([&] { a.reset(); }).join();
        b.reset();
        detachedByItsLastObject = !attachedToVM();
    });
    owner.join();
    finish(capture);
    EXPECT_TRUE(detachedByItsLastObject);
    endTheVM();
}

// A thread that ends with an object of its own alive detaches itself; the
// object then refuses, and its destruction elsewhere releases its reference.
TEST_F(ThreadRules, AThreadThatEndsWithAnObjectAliveDetachesItself) {
    GlobalReferenceCount references;
    StdoutCapture capture;
    std::unique_ptr<Brewgate> left;
    std::thread owner([&] { left = std::make_unique<Brewgate>("java/util/ArrayList"); });
    owner.join();
    int status = -1;
    EXPECT_EQ(left->callObjectI(status, "size", ""), 0);
    EXPECT_EQ(status, 14);
    EXPECT_EQ(references.live(), 1);
    left.reset();
    finish(capture);
    EXPECT_EQ(references.live(), 0) << "its global reference is released";
    endTheVM();
}

// Objects made here and destroyed on a thread the VM does not know: that
// thread is attached for the release and detached again.
TEST_F(ThreadRules, ObjectsDestroyedOnAThreadNotAttachedReleaseTheirReferences) {
    GlobalReferenceCount references;
    StdoutCapture capture;
    std::vector<std::unique_ptr<Brewgate>> lists;
    for (int k = 0; k < 1000; ++k)
        lists.push_back(std::make_unique<Brewgate>("java/util/ArrayList"));
    EXPECT_EQ(references.live(), 1000);
    bool attachedAfter = true;
    std::thread([&] {
        lists.clear();
        attachedAfter = attachedToVM();
    }).join();
    const std::string output = finish(capture);
    EXPECT_EQ(references.live(), 0);
    EXPECT_FALSE(attachedAfter) << "attached for the release alone";
    const Lines messages = java_side::messagesOf(output, "Brewgate::~Brewgate");
    ASSERT_EQ(messages.size(), 1000u);
    EXPECT_EQ(messages.front(), "Destroyed on a thread not attached to the Java VM: attached to release its references");
}

// Released on the destroying thread through that thread's env, never the
// object's own, which belongs to its thread alone; and the destroying
// thread's own attachment stays as it was.
TEST_F(ThreadRules, AnObjectDestroyedOnAnotherThreadReleasesThroughThatThreadsEnv) {
    GlobalReferenceCount references;
    StdoutCapture capture;
    auto list = std::make_unique<Brewgate>("java/util/ArrayList");
    int status = -1;
    jint ownSize = -1;
    std::thread([&] {
        Brewgate own("java/util/ArrayList");
        list.reset();
        ownSize = own.callObjectI(status, "size", "");
    }).join();
    finish(capture);
    EXPECT_EQ(references.live(), 0) << "both references released";
    EXPECT_EQ(references.deletedThroughAnotherThreadsEnv(), 0);
    EXPECT_EQ(status, 0) << "the destroying thread's own object still calls";
    EXPECT_EQ(ownSize, 0);
}

// Thread A's object destroyed by thread B, which holds an object of its own
// and calls through it afterwards: B's attachment is B's, not A's to drop.
TEST_F(ThreadRules, DestroyingAnotherThreadsObjectLeavesThisThreadAttached) {
    StdoutCapture capture;
    Steps steps;
    std::unique_ptr<Brewgate> fromA;
    int status = -1;
    bool bAttachedAfter = false;
    std::thread a([&] {
        fromA = std::make_unique<Brewgate>("java/util/ArrayList");
        steps.reach(1);
        steps.await(2);
    });
    std::thread b([&] {
        Brewgate own("java/util/ArrayList");
        steps.await(1);
        fromA.reset();
        bAttachedAfter = attachedToVM();
        own.callObjectI(status, "size", "");
        steps.reach(2);
    });
    b.join();
    a.join();
    finish(capture);
    EXPECT_TRUE(bAttachedAfter);
    EXPECT_EQ(status, 0);
    endTheVM();
}

// The first object destroyed on another thread while the thread that
// started the VM lives: DestroyJavaVM would wait for that thread, so the VM
// is left running, and says so.
TEST_F(ThreadRules, TheFirstObjectDestroyedOnAnotherThreadLeavesTheVMRunning) {
    StdoutCapture capture;
    returnsWithin(30s, "destroying the first object on another thread",
                  [&] { std::thread([&] { bridge.reset(); }).join(); });
    const std::string output = finish(capture);
    EXPECT_EQ(java_side::messagesOf(output, "JVMHandler::~JVMHandler"),
              Lines{"The Java VM is left running to the process's end: destroyed on a thread other than the one that "
                    "started it, which is still attached (DestroyJavaVM would wait for it)"})
        << output;
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::YES);
    StdoutCapture later;
    Brewgate stillThere;
    int status = -1;
    EXPECT_EQ(stillThere.callStaticI(status, "java/lang/Math", "max", "II", 3, 7), 7);
    finish(later);
}

// The thread that started the VM has ended, and detached itself: the first
// object, destroyed elsewhere, ends the VM there.
TEST(VMStartedOnAThread, TheFirstObjectEndsTheVMOnceThatThreadHasEnded) {
    java_side::ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    StdoutCapture capture;
    std::unique_ptr<Brewgate> first;
    std::thread starter([&] { first = std::make_unique<Brewgate>(); });
    starter.join();
    returnsWithin(30s, "the VM's end on a thread that did not start it", [&] { first.reset(); });
    const std::string output = capture.text();
    java_side::expectNoJniWarnings(output);
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
    const Lines ending = java_side::messagesOf(output, "JVMHandler::~JVMHandler");
    ASSERT_FALSE(ending.empty()) << output;
    EXPECT_EQ(ending.back(), " ..fertig.") << output;
}

// The object a thread that has ended made is refused on a later thread that
// got the same thread id, and destroying it there leaves that thread's own
// attachment alone.
TEST_F(ThreadRules, ALaterThreadWithAnEndedThreadsIdIsNotItsOwner) {
    StdoutCapture capture;
    std::unique_ptr<Brewgate> left;
    std::thread::id endedId;
    std::thread owner([&] {
        left = std::make_unique<Brewgate>("java/util/ArrayList");
        endedId = std::this_thread::get_id();
    });
    owner.join();
    struct Seen {
        bool sameId = false;
        int leftStatus = -1;
        int ownStatus = -1;
    } seen;
    // The system hands an ended thread's id to a later one (glibc reuses its
    // stack and thread descriptor at once): a few tries find it.
    for (int attempt = 0; attempt < 20 && !seen.sameId; ++attempt)
        std::thread([&] {
            if (std::this_thread::get_id() != endedId)
                return;
            seen.sameId = true;
            Brewgate own("java/util/ArrayList");
            left->callObjectI(seen.leftStatus, "size", "");
            left.reset();
            own.callObjectI(seen.ownStatus, "size", "");
        }).join();
    finish(capture);
    ASSERT_TRUE(seen.sameId) << "no later thread got the ended thread's id";
    EXPECT_EQ(seen.leftStatus, 14);
    EXPECT_EQ(seen.ownStatus, 0) << "its own object still calls";
    endTheVM();
}

// Six threads make, adopt, call and destroy objects, handing them to each
// other through a pool, and end while objects of theirs are still in it.
// BREWGATE_STRESS_SECONDS sets the length (a long run by hand).
TEST_F(ThreadRules, SixThreadsHandingObjectsToEachOther) {
    const char* seconds = std::getenv("BREWGATE_STRESS_SECONDS");
    const auto length = std::chrono::milliseconds(seconds != nullptr ? std::atoi(seconds) * 1000 : 3000);
    struct Owned {
        std::unique_ptr<Brewgate> object;
        int maker;
    };
    std::mutex poolMutex;
    std::vector<Owned> pool;
    std::atomic<long> calls{0};
    std::atomic<long> wrong{0};
    std::atomic<long> made{0};
    std::atomic<long> elsewhere{0};  // destroyed on a thread other than their maker
    auto work = [&](int self, std::chrono::steady_clock::time_point until) {
        std::mt19937 random(static_cast<unsigned>(self));
        std::vector<Owned> mine;
        while (std::chrono::steady_clock::now() < until) {
            switch (random() % 4) {
            case 0:
                mine.push_back({std::make_unique<Brewgate>("java/util/ArrayList"), self});
                ++made;
                break;
            case 1:
                if (!mine.empty() && mine.back().maker == self && mine.back().object->getPtrToJObj() != nullptr) {
                    mine.push_back({std::make_unique<Brewgate>(mine.back().object->getPtrToJObj()), self});
                    ++made;
                }
                break;
            case 2: {
                std::lock_guard<std::mutex> lock(poolMutex);
                if (!mine.empty()) {
                    pool.push_back(std::move(mine.back()));
                    mine.pop_back();
                } else if (!pool.empty()) {
                    mine.push_back(std::move(pool.back()));
                    pool.pop_back();
                }
                break;
            }
            default:
                if (!mine.empty()) {
                    const std::size_t k = random() % mine.size();
                    int status = -1;
                    mine[k].object->callObjectI(status, "size", "");
                    ++calls;
                    if (status != (mine[k].maker == self ? 0 : 14))
                        ++wrong;
                    if (random() % 2 == 0) {
                        elsewhere += mine[k].maker != self;
                        mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(k));
                    }
                }
            }
        }
        // Half the threads leave their objects to the others.
        std::lock_guard<std::mutex> lock(poolMutex);
        if (self % 2 == 0)
            for (Owned& owned : mine)
                pool.push_back(std::move(owned));
    };
    GlobalReferenceCount references;
    StdoutCapture capture;
    std::vector<std::thread> threads;
    for (int self = 0; self < 6; ++self) {
        // Some threads end early, with their objects still about.
        const auto until = std::chrono::steady_clock::now() + (self < 2 ? length / 3 : length);
        threads.emplace_back(work, self, until);
    }
    for (std::thread& thread : threads)
        thread.join();
    elsewhere += static_cast<long>(pool.size());
    pool.clear();
    finish(capture);
    std::fprintf(stderr, "six threads: %ld objects made, %ld calls, %ld destroyed on another thread\n", made.load(),
                 calls.load(), elsewhere.load());
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(wrong.load(), 0) << "a call gave 0 on its own thread and 14 on any other";
    EXPECT_EQ(references.live(), 0);
    EXPECT_EQ(references.deletedThroughAnotherThreadsEnv(), 0);
    endTheVM();
}

}  // namespace
