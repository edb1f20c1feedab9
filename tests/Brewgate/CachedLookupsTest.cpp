// Calls with cacheLookups against a real Java VM: the same results as
// without, one lookup per call, nothing kept of failures or of a destroyed
// object, and the global references of a cache gone with its object. One VM
// per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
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

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// With cacheLookups the results stay right over many calls of several
// methods and classes (two of them with a method of the same name, letters
// and result), both families and both forms; each call is looked up
// once (one "Rueckgabe" line), failures are never kept, and nothing of a
// destroyed object's cache is left for the next object.
TEST_F(CallFamilies, CachedLookupsGiveTheSameResults) {
    Brewgate::cacheLookups = Brewgate::YES;
    StdoutCapture setup;
    auto three = std::make_unique<Brewgate>(bridgeTarget, "I", 3);
    finish(setup);
    const char* const cls = bridgeTarget;
    struct Case {
        std::function<std::string(int k, int& st)> call;
        std::function<std::string(int k)> expected;
    };
    const Case cases[] = {
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", "II", k, 1)); },
         [](int k) { return std::to_string(k + 1); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, "java/lang/Math", "max", "II", k, 50)); },
         [](int k) { return std::to_string(std::max(k, 50)); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", "NiNl", k, long{2})); },
         [](int k) { return std::to_string(k + 2); }},
        {[&](int k, int& st) { return std::to_string(bridge->callStaticL(st, "java/lang/Math", "abs", "L", jlong{-k})); },
         [](int k) { return std::to_string(k); }},
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Integer", "toString", "I", k)); },
         [](int k) { return std::to_string(k); }},
        // The same method name, letters and result in another class: the class is part of what is kept.
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Character", "toString", "I", 65 + k % 26)); },
         [](int k) { return std::string(1, static_cast<char>('A' + k % 26)); }},
        {[&](int k, int& st) { return nativeText(bridge->callStaticNg(st, "java/lang/Byte", "toString", "B", k + 250)); },
         [](int k) { return std::to_string(static_cast<signed char>(k + 250)); }},
        {[&](int k, int& st) { return std::to_string(three->callObjectI(st, "plus", "I", k)); },
         [](int k) { return std::to_string(k + 3); }},
        {[&](int k, int& st) { return std::to_string(three->callObjectI(st, "plus", "Ni", k)); },
         [](int k) { return std::to_string(k + 3); }},
        {[&](int k, int& st) { return resultText(three->callObjectG(st, "text", "")) + std::to_string(k - k); },
         [](int) { return std::string("0"); }},
    };
    StdoutCapture capture;
    Lines wrong;
    for (int k = 0; k < 200; ++k)
        for (const Case& c : cases) {
            int status = -1;
            const std::string result = c.call(k, status);
            if (result != c.expected(k) || status != 0)
                wrong.push_back(std::to_string(k) + ": " + result + " status " + std::to_string(status));
        }
    std::string output = finish(capture);
    EXPECT_EQ(wrong, Lines{});
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: "), std::size(cases)) << "one letter walk per call";
    EXPECT_EQ(countOf(output, "VENK::0x"), 3u) << "one instance lookup per method and letters";

    // A null class or method name beside cached calls of the same letters is
    // an ordinary failure.
    {
        int status = -1;
        StdoutCapture nulls;
        EXPECT_EQ(bridge->callStaticI(status, nullptr, "sum", "II", 1, 2), 0);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(takeException(), "");
        EXPECT_EQ(bridge->callStaticI(status, cls, nullptr, "II", 1, 2), 0);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(three->callObjectI(status, nullptr, "I", 1), 0);
        EXPECT_EQ(status, 2);
        finish(nulls);
    }

    // A failing call after a cached success of another method still traces,
    // every time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int status = -1;
        StdoutCapture failing;
        EXPECT_EQ(bridge->callStaticI(status, cls, "nosum", "II", 1, 2), 0);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(messagesOf(finish(failing), "Brewgate::findStaticMethod"),
                  Lines{"Can't find static Method <nosum> with Signature <(II)I>"});
        EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError: nosum");
    }

    // A new object starts with nothing cached, even at the same address.
    StdoutCapture renewal;
    three.reset();
    three = std::make_unique<Brewgate>(bridgeTarget, "I", 4);
    Brewgate statics;
    int status = -1;
    EXPECT_EQ(three->callObjectI(status, "plus", "I", 1), 5);
    EXPECT_EQ(statics.callStaticI(status, cls, "sum", "II", 1, 1), 2);
    output = finish(renewal);
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: (I)I"), 1u) << output;
    EXPECT_EQ(countOf(output, "VENK::Rueckgabe als signature: (II)I"), 1u) << output;
}

// NewGlobalRef and DeleteGlobalRef on one thread, counted while an object
// of this class lives: the thread's JNIEnv gets a copy of its function table
// whose two entries count, then pass on to the original ones.
class GlobalReferenceCount {
public:
    explicit GlobalReferenceCount(JNIEnv* env) : env_(env), table_(*env->functions) {
        original = env->functions;
        made = 0;
        deleted = 0;
        table_.NewGlobalRef = &newGlobalRef;
        table_.DeleteGlobalRef = &deleteGlobalRef;
        env_->functions = &table_;
    }
    ~GlobalReferenceCount() { env_->functions = original; }
    GlobalReferenceCount(const GlobalReferenceCount&) = delete;
    GlobalReferenceCount& operator=(const GlobalReferenceCount&) = delete;

    static inline int made = 0;
    static inline int deleted = 0;

private:
    static jobject JNICALL newGlobalRef(JNIEnv* env, jobject object) {
        ++made;
        return original->NewGlobalRef(env, object);
    }
    static void JNICALL deleteGlobalRef(JNIEnv* env, jobject reference) {
        ++deleted;
        original->DeleteGlobalRef(env, reference);
    }

    static inline const JNINativeInterface_* original = nullptr;
    JNIEnv* env_;
    JNINativeInterface_ table_;
};

// What an object's cache holds on to (a global reference per cached class,
// one for the String check) goes when the object goes.
TEST_F(CallFamilies, CachedReferencesGoWithTheObject) {
    Brewgate::cacheLookups = Brewgate::YES;
    Lines results;
    int madeWhileAlive = -1;
    StdoutCapture capture;
    {
        GlobalReferenceCount count(env());
        {
            Brewgate statics;
            for (int round = 0; round < 2; ++round) {
                int status = -1;
                results.push_back(std::to_string(statics.callStaticI(status, "java/lang/Math", "max", "II", 3, 7)));
                results.push_back(nativeText(statics.callStaticNg(status, "java/lang/Integer", "toString", "I", 65)));
                results.push_back(std::to_string(status));
            }
            madeWhileAlive = GlobalReferenceCount::made;
        }
    }
    finish(capture);
    EXPECT_EQ(results, (Lines{"7", "65", "0", "7", "65", "0"}));
    EXPECT_EQ(madeWhileAlive, 3) << "Math, Integer and String, each once";
    EXPECT_EQ(GlobalReferenceCount::deleted, GlobalReferenceCount::made);
}

}  // namespace
