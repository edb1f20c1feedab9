// The typed layer: descriptors derived from C++ types, every primitive type
// both ways, text at its limits, one exception type per kind of failure,
// Ref and WeakRef ownership on any thread, and the VM's end with threads
// and typed references behind it.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include "BridgeSupport.h"
#include "ThreadSupport.h"
#include "TypedFailures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

BREWGATE_JAVA_CLASS(JavaString, "java/lang/String");
BREWGATE_JAVA_CLASS(Integer, "java/lang/Integer");
BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");
BREWGATE_JAVA_CLASS(ArrayList, "java/util/ArrayList");

namespace {

using brewgate::Method;
using brewgate::Ref;
using brewgate::StaticMethod;
using brewgate::WeakRef;
using brewgate::typed_detail::DescriptorOf;
using java_side::attachedToVM;
using java_side::bridgeTarget;
using java_side::GlobalReferenceCount;
using java_side::StdoutCapture;

// Every C++ type's part of a descriptor, checked by the compiler.
constexpr bool described(const char* made, std::string_view expected) { return std::string_view(made) == expected; }
static_assert(described(DescriptorOf<void>::value.c_str(), "()V"));
static_assert(described(DescriptorOf<bool, bool>::value.c_str(), "(Z)Z"));
static_assert(described(DescriptorOf<std::int8_t, std::int8_t>::value.c_str(), "(B)B"));
static_assert(described(DescriptorOf<char16_t, char16_t>::value.c_str(), "(C)C"));
static_assert(described(DescriptorOf<short, short>::value.c_str(), "(S)S"));
static_assert(described(DescriptorOf<int, int, int>::value.c_str(), "(II)I"));
static_assert(described(DescriptorOf<long long, long, std::int64_t>::value.c_str(), "(JJ)J"));
static_assert(described(DescriptorOf<float, double>::value.c_str(), "(D)F"));
static_assert(described(DescriptorOf<std::string, const char*, std::string_view, const std::string&>::value.c_str(),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"));
static_assert(described(DescriptorOf<std::optional<std::string>, const char (&)[3]>::value.c_str(),
                        "(Ljava/lang/String;)Ljava/lang/String;"));
static_assert(described(DescriptorOf<Ref, jobject, Ref&>::value.c_str(),
                        "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"));
static_assert(described(DescriptorOf<Iterator, const ArrayList&>::value.c_str(),
                        "(Ljava/util/ArrayList;)Ljava/util/Iterator;"));

using Typed = java_side::ThreadTest;

template <typename T>
std::string shown(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_floating_point_v<T>)
        return std::to_string(value);
    else
        return std::to_string(static_cast<long long>(value));
}

// Each primitive type as argument and result: static methods of
// BridgeTarget and of the JDK, and instance methods of a BridgeTarget of
// value 7 (called by name and as Method values).
TEST_F(Typed, EveryPrimitiveTypeBothWays) {
    Ref target = brewgate::construct(bridgeTarget, 7);
    struct Case {
        const char* what;
        std::function<std::string()> result;
        std::string expected;
    } cases[] = {
        {"Z", [] { return shown(brewgate::callStatic<bool>(bridgeTarget, "not", true)); }, "false"},
        {"B", [] { return shown(brewgate::callStatic<std::int8_t>(bridgeTarget, "nextByte", std::int8_t{127})); },
         "-128"},
        {"C", [] { return shown(brewgate::callStatic<char16_t>(bridgeTarget, "upper", u'\u00e4')); }, "196"},
        {"C, JDK", [] { return shown(brewgate::callStatic<char16_t>("java/lang/Character", "toUpperCase", u'q')); },
         "81"},
        {"S", [] { return shown(brewgate::callStatic<short>(bridgeTarget, "shorter", short{-32768})); }, "32767"},
        {"I", [] { return shown(brewgate::callStatic<int>(bridgeTarget, "sum", INT_MAX, 1)); }, shown(INT_MIN)},
        {"I, JDK", [] { return shown(brewgate::callStatic<int>("java/lang/Math", "max", 3, 7)); }, "7"},
        {"J as long long", [] { return shown(brewgate::callStatic<long long>(bridgeTarget, "times", 1LL << 32, 1LL << 31)); },
         shown(LLONG_MIN)},
        {"J as long", [] { return shown(brewgate::callStatic<long>(bridgeTarget, "times", 3L, -5L)); }, "-15"},
        {"J as std::int64_t",
         [] { return shown(brewgate::callStatic<std::int64_t>("java/lang/Math", "abs", std::int64_t{-9})); }, "9"},
        {"F", [] { return shown(brewgate::callStatic<float>(bridgeTarget, "twiceF", 1.25f)); }, shown(2.5f)},
        {"D", [] { return shown(brewgate::callStatic<double>(bridgeTarget, "twice", 0.25)); }, shown(0.5)},
        {"V", [] { brewgate::callStatic<void>(bridgeTarget, "nothing"); return std::string("done"); }, "done"},
        {"Z of an object", [&] { return shown(brewgate::call<bool>(target, "isPositive")); }, "true"},
        {"B of an object", [&] { return shown(brewgate::call<std::int8_t>(target, "lowByte")); }, "7"},
        {"C of an object", [&] { return shown(brewgate::call<char16_t>(target, "firstChar")); }, "97"},
        {"S of an object", [&] { return shown(brewgate::call<short>(target, "negated")); }, "-7"},
        {"I of an object", [&] { return shown(brewgate::call<int>(target, "plus", 5)); }, "12"},
        {"J of an object", [&] { return shown(brewgate::call<long long>(target, "square")); }, "49"},
        {"F of an object", [&] { return shown(brewgate::call<float>(target, "quarter")); }, shown(1.75f)},
        {"D of an object", [&] { return shown(brewgate::call<double>(target, "half")); }, shown(3.5)},
        {"V of an object", [&] { brewgate::call<void>(target.get(), "touch"); return std::string("done"); }, "done"},
        {"StaticMethod", [] { return shown(StaticMethod<int(int, int)>("java/lang/Math", "max")(3, 7)); }, "7"},
        {"Method", [&] { return shown(Method<int(int)>(bridgeTarget, "plus")(target, -10)); }, "-3"},
        {"Method on a jobject", [&] { return shown(Method<int()>(bridgeTarget, "value")(target.get())); }, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result(), c.expected) << c.what;
}

// One method name and descriptor called on objects of several classes: the
// registry keeps a row per class, and each object gets its own class's
// method (or an inherited one), whatever was called before. (String is
// final, so its length is called as it is, on whatever object: a wrong
// row would run it on a StringBuilder.)
TEST_F(Typed, ACallByNameUsesTheObjectsOwnClass) {
    auto filled = [](const char* className, std::initializer_list<int> values) {
        Ref collection = brewgate::construct(className);
        for (int value : values)
            brewgate::call<bool>(collection, "add",
                                 Ref(brewgate::callStatic<Integer>("java/lang/Integer", "valueOf", value)));
        return collection;
    };
    struct Case {
        const char* what;
        Ref object;
        const char* method;
        int count;
        std::string text;
    };
    Case cases[] = {
        {"a String", brewgate::callStatic<JavaString>(bridgeTarget, "concat", "ab", "c"), "length", 3, "abc"},
        {"a StringBuilder", brewgate::construct("java/lang/StringBuilder", "hello"), "length", 5, "hello"},
        {"an ArrayList", filled("java/util/ArrayList", {7}), "size", 1, "[7]"},
        {"a HashMap", brewgate::construct("java/util/HashMap"), "size", 0, "{}"},
        {"a TreeSet", filled("java/util/TreeSet", {3, 1, 2}), "size", 3, "[1, 2, 3]"},
        {"a String again", brewgate::callStatic<JavaString>(bridgeTarget, "concat", "x", "y"), "length", 2, "xy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brewgate::call<int>(c.object, c.method), c.count) << c.what;
        EXPECT_EQ(brewgate::call<std::string>(c.object, "toString"), c.text) << c.what;
    }
}

// Text through Java and back (BridgeTarget.concat(text, "")), with the
// length Java sees: the bridge's own conversions, both ways.
TEST_F(Typed, TextAtItsLimitsRoundTrips) {
    std::string large;
    while (large.size() < (4u << 20))
        large += "a\xC3\xA4\xE2\x82\xAC\xF0\x9D\x92\x9C";  // a, U+00E4, U+20AC, U+1D49C: 10 bytes, 5 units
    struct Case {
        const char* what;
        std::string text;
        int javaLength;
        std::string back;
    } cases[] = {
        {"ASCII", "plain", 5, "plain"},
        {"empty", "", 0, ""},
        {"a four-byte character", "\xF0\x9D\x92\x9C", 2, "\xF0\x9D\x92\x9C"},
        {"U+0000 as a zero byte", std::string("a\0b", 3), 3, "a\xC0\x80" "b"},
        {"U+0000 as C0 80", "a\xC0\x80" "b", 3, "a\xC0\x80" "b"},
        {"ill-formed bytes read as Latin-1", "\xFF\x41\xC3", 3, "\xC3\xBF" "A\xC3\x83"},
        {"4 MiB", large, static_cast<int>(large.size() / 2), large},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brewgate::callStatic<std::string>(bridgeTarget, "concat", c.text, ""), c.back) << c.what;
        JavaString made = brewgate::callStatic<JavaString>(bridgeTarget, "concat", std::string_view(c.text), "");
        EXPECT_EQ(brewgate::call<int>(made, "length"), c.javaLength) << c.what;
    }
    EXPECT_EQ(brewgate::callStatic<std::string>(bridgeTarget, "concat", "as ", static_cast<const char*>("C text")),
              "as C text");
}

// A null String result, for each way of taking it.
TEST_F(Typed, ANullStringResult) {
    EXPECT_THROW(brewgate::callStatic<std::string>(bridgeTarget, "nullText"), brewgate::NullReference);
    EXPECT_EQ(brewgate::callStatic<std::optional<std::string>>(bridgeTarget, "nullText"), std::nullopt);
    EXPECT_EQ(brewgate::callStatic<std::optional<std::string>>(bridgeTarget, "abc"), "abc");
    EXPECT_FALSE(brewgate::callStatic<JavaString>(bridgeTarget, "nullText"));
    EXPECT_EQ(brewgate::callStatic<std::string>("java/lang/String", "valueOf", Ref()), "null")
        << "an empty Ref passes Java's null";
}

using java_side::Kind;
using java_side::thrownBy;

// Every kind of failure, with the start of its message; nothing is left
// pending after any of them.
TEST_F(Typed, EachFailureItsOwnException) {
    Ref list = brewgate::construct("java/util/ArrayList");
    struct Case {
        const char* what;
        std::function<void()> action;
        Kind kind;
        std::string message;  // its start
    } cases[] = {
        {"a class named with dots", [] { brewgate::callStatic<int>("java.lang.Math", "max", 1, 2); },
         Kind::ClassNotFound,
         "java.lang.Math not found: class names use slashes (java/util/ArrayList) and the class must be on the "
         "class path (JVMHandler::setClasspath)"},
        {"a misspelt class", [] { brewgate::construct("java/util/ArrayLis"); }, Kind::ClassNotFound,
         "java/util/ArrayLis not found"},
        {"a misspelt method", [] { brewgate::callStatic<int>("java/lang/Math", "maxx", 1, 2); },
         Kind::MethodNotFound, "static method java/lang/Math.maxx (II)I not found: check the name"},
        {"the wrong result type", [] { brewgate::callStatic<long long>("java/lang/Math", "max", 1, 2); },
         Kind::MethodNotFound, "static method java/lang/Math.max (II)J not found"},
        {"an instance method called static", [] { brewgate::callStatic<int>("java/util/ArrayList", "size"); },
         Kind::MethodNotFound, "static method java/util/ArrayList.size ()I not found"},
        {"a declared result without its tag", [&] { brewgate::call<Ref>(list, "iterator"); }, Kind::MethodNotFound,
         "method java.util.ArrayList.iterator ()Ljava/lang/Object; not found"},
        {"a constructor", [] { brewgate::construct("java/util/ArrayList", 1.5); }, Kind::MethodNotFound,
         "constructor java/util/ArrayList.<init> (D)V not found"},
        {"a Method value", [] { Method<int()>("java/util/List", "sise"); }, Kind::MethodNotFound,
         "method java/util/List.sise ()I not found"},
        {"a call on an empty Ref", [] { brewgate::call<int>(Ref(), "size"); }, Kind::NullReference,
         "size called on a null reference"},
        {"a Method value on null", [] { Method<int()>("java/util/List", "size")(nullptr); }, Kind::NullReference,
         "size called on a null reference"},
        {"a Method value on an object of another class",
         [&] { Method<int(int)>(bridgeTarget, "plus")(list, 1); }, Kind::BridgeError,
         "plus of de/ormelo/brewgate/test/BridgeTarget called on an object of another class"},
        {"a null String taken as std::string", [] { brewgate::callStatic<std::string>(bridgeTarget, "nullText"); },
         Kind::NullReference, "nullText returned a null String: take the result as std::optional<std::string>"},
        {"Integer.parseInt(\"x\")", [] { brewgate::callStatic<int>("java/lang/Integer", "parseInt", "x"); },
         Kind::JavaException, "java.lang.NumberFormatException: For input string: \"x\""},
        {"a throwing instance method", [] { brewgate::call<int>(brewgate::construct(bridgeTarget), "failHere"); },
         Kind::JavaException, "java.lang.IllegalStateException: instance failed"},
        {"a throwing constructor", [] { brewgate::construct(bridgeTarget, 5LL); }, Kind::JavaException,
         "java.lang.IllegalStateException: refused 5"},
        {"a throwable whose toString throws", [] { brewgate::callStatic<void>(bridgeTarget, "rude"); },
         Kind::JavaException, "de.ormelo.brewgate.test.BridgeTarget$Rude (its toString() threw)"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(thrownBy(c.action, message), c.kind) << c.what << ": " << message;
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.what;
        EXPECT_FALSE(env()->ExceptionCheck()) << c.what;
    }
}

// A Java exception as a C++ one: its text, its throwable's methods, and
// thrown back into Java.
TEST_F(Typed, AJavaExceptionHoldsItsThrowable) {
    try {
        brewgate::callStatic<int>("java/lang/Integer", "parseInt", "x");
        FAIL() << "no exception";
    } catch (const brewgate::JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.NumberFormatException: For input string: \"x\"");
        EXPECT_EQ(brewgate::call<std::string>(e.throwable(), "getMessage"), "For input string: \"x\"");
        brewgate::JavaException copy = e;
        EXPECT_EQ(copy.throwable().get(), e.throwable().get()) << "copies share the throwable";
        env()->Throw(static_cast<jthrowable>(e.throwable().get()));
    }
    EXPECT_EQ(takeException(), "java.lang.NumberFormatException: For input string: \"x\"");
}

// A typed call with an exception pending refuses before touching the VM,
// and leaves the exception for its owner.
TEST_F(Typed, AnExceptionLeftPendingIsRefused) {
    env()->ThrowNew(env()->FindClass("java/lang/IllegalStateException"), "left by the host");
    std::string message;
    EXPECT_EQ(thrownBy([] { brewgate::callStatic<int>("java/lang/Math", "max", 1, 2); }, message), Kind::BridgeError);
    EXPECT_EQ(message.rfind("a Java exception is pending on this thread", 0), 0u) << message;
    EXPECT_EQ(takeException(), "java.lang.IllegalStateException: left by the host");
}

// Ownership, counted: each step's live global references beyond those the
// registry keeps.
TEST_F(Typed, ARefOwnsExactlyOneGlobalReference) {
    Ref warm = brewgate::construct("java/util/ArrayList");  // the registry's class, before the count
    GlobalReferenceCount references;
    Ref a = brewgate::construct("java/util/ArrayList");
    Ref b = brewgate::construct("java/util/ArrayList");
    const jobject first = a.get();
    struct Step {
        const char* what;
        std::function<void()> act;
        long live;
    } steps[] = {
        {"two made", [] {}, 2},
        {"a moved into c", [&] { Ref c(std::move(a)); EXPECT_EQ(c.get(), first); EXPECT_FALSE(a); }, 1},
        {"b moved onto an empty one", [&] { a = std::move(b); EXPECT_FALSE(b); }, 1},
        {"a moved onto itself", [&] { Ref& same = a; a = std::move(same); EXPECT_TRUE(a); }, 1},
        {"a new one moved onto a", [&] { a = brewgate::construct("java/util/ArrayList"); }, 1},
        {"one made of a local and dropped",
         [&] {
             brewgate::LocalRef<jobject> local(env(), env()->NewLocalRef(a.get()));
             Ref copy(local.get());
             EXPECT_TRUE(copy);
         },
         1},
        {"released and adopted", [&] { Ref adopted = Ref::adopt(a.release()); EXPECT_FALSE(a); }, 0},
        {"made of a null jobject", [&] { a = Ref(nullptr); EXPECT_TRUE(a.isNull()); }, 0},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(references.live(), step.live) << step.what;
    }
}

// A Ref released on a thread the VM does not know: the thread is attached
// for it, through its own env, and stays attached until it ends.
TEST_F(Typed, ARefReleasedOnAnotherThread) {
    Ref warm = brewgate::construct("java/util/ArrayList");
    GlobalReferenceCount references;
    Ref list = brewgate::construct("java/util/ArrayList");
    bool attachedBefore = true, attachedAfter = false;
    std::thread([&, moved = std::move(list)]() mutable {
        attachedBefore = attachedToVM();
        Ref gone(std::move(moved));
        gone = Ref();
        attachedAfter = attachedToVM();
    }).join();
    EXPECT_FALSE(attachedBefore);
    EXPECT_TRUE(attachedAfter);
    EXPECT_EQ(references.live(), 0);
    EXPECT_EQ(references.deletedThroughAnotherThreadsEnv(), 0);
    endTheVM();
}

// A WeakRef gives its object while it lives and an empty Ref once the
// collector took it.
TEST_F(Typed, AWeakRefAfterCollection) {
    auto list = std::make_unique<Ref>(brewgate::construct("java/util/ArrayList"));
    WeakRef weak(*list);
    EXPECT_TRUE(weak.lock());
    EXPECT_EQ(brewgate::call<int>(weak.lock(), "size"), 0);
    list.reset();
    for (int round = 0; round < 50 && weak.lock(); ++round)
        brewgate::callStatic<void>("java/lang/System", "gc");
    EXPECT_FALSE(weak.lock()) << "the collector kept the object";
    EXPECT_TRUE(Ref(weak.get()).isNull());
    WeakRef moved(std::move(weak));
    EXPECT_FALSE(weak);
    EXPECT_TRUE(moved);
}

// A thread the typed layer attached stays attached through a JVMHandler
// object made and destroyed on it, and is detached at its end.
TEST_F(Typed, AThreadAttachedForTypedCallsStaysAttachedUntilItEnds) {
    StdoutCapture capture;  // the handler's trace lines
    bool attachedAfterHandler = false;
    std::thread([&] {
        brewgate::threadEnv();
        { JVMHandler handler("typed thread"); }
        attachedAfterHandler = attachedToVM();
        EXPECT_EQ(brewgate::callStatic<int>("java/lang/Math", "max", 1, 2), 2);
    }).join();
    finish(capture);
    EXPECT_TRUE(attachedAfterHandler);
    endTheVM();
}

// Six threads make lists, hand them to the next thread through a mailbox,
// which fills, reads and releases them: every reference is deleted, each on
// the thread holding it, and the VM's end does not wait for any of them.
TEST_F(Typed, SixThreadsMakePassAndReleaseRefs) {
    StaticMethod<Integer(int)> valueOf("java/lang/Integer", "valueOf");
    Method<bool(Ref)> add("java/util/ArrayList", "add");
    Method<int()> size("java/util/List", "size");
    Ref warm = brewgate::construct("java/util/ArrayList");
    GlobalReferenceCount references;
    constexpr int threadCount = 6;
    constexpr int rounds = 40000;  // a second or two of traffic
    std::mutex mutex;
    std::vector<std::vector<Ref>> mailboxes(threadCount);
    std::vector<int> sizesSeen(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                Ref made = brewgate::construct("java/util/ArrayList");
                add(made, valueOf(round));
                std::vector<Ref> received;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    mailboxes[(t + 1) % threadCount].push_back(std::move(made));
                    received.swap(mailboxes[t]);
                }
                for (const Ref& list : received)
                    sizesSeen[t] += size(list);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    int seen = 0;
    for (int t = 0; t < threadCount; ++t)
        seen += sizesSeen[t];
    for (const std::vector<Ref>& left : mailboxes)
        seen += static_cast<int>(left.size());
    mailboxes.clear();
    EXPECT_EQ(seen, threadCount * rounds) << "every list reached its next thread";
    EXPECT_EQ(references.live(), 0);
    EXPECT_EQ(references.deletedThroughAnotherThreadsEnv(), 0);
    endTheVM();
}

// Refs made on a thread that has ended are used and released elsewhere.
TEST_F(Typed, RefsOutliveTheThreadThatMadeThem) {
    Ref warm = brewgate::construct("java/util/ArrayList");
    EXPECT_EQ(brewgate::call<int>(warm, "size"), 0);  // the registry's row for ArrayList.size
    GlobalReferenceCount references;
    std::vector<Ref> left;
    std::thread([&] {
        for (int k = 0; k < 100; ++k)
            left.push_back(brewgate::construct("java/util/ArrayList"));
    }).join();
    EXPECT_EQ(references.live(), 100);
    for (const Ref& list : left)
        EXPECT_EQ(brewgate::call<int>(list, "size"), 0);
    left.clear();
    EXPECT_EQ(references.live(), 0);
    endTheVM();
}

// The registry's classes are released at the VM's end.
TEST_F(Typed, TheRegistryReleasesItsClassesAtTheVMsEnd) {
    GlobalReferenceCount references;
    {
        Ref list = brewgate::construct("java/util/ArrayList");
        EXPECT_EQ(brewgate::call<int>(list, "size"), 0);
        EXPECT_EQ(brewgate::callStatic<int>("java/lang/Math", "max", 1, 2), 2);
    }
    EXPECT_GT(references.live(), 0) << "the registry keeps its classes";
    endTheVM();
    EXPECT_EQ(references.live(), 0);
}

// After the VM's end every typed call refuses, and a Ref left over deletes
// nothing.
TEST_F(Typed, AfterTheVMsEndNothingRuns) {
    Ref leftOver = brewgate::construct("java/util/ArrayList");
    endTheVM();
    std::string message;
    try {
        brewgate::callStatic<int>("java/lang/Math", "max", 1, 2);
    } catch (const brewgate::VMNotRunning& e) {
        message = e.what();
    }
    EXPECT_EQ(message.rfind("the Java VM is not running: construct the first JVMHandler", 0), 0u) << message;
    EXPECT_THROW(brewgate::threadEnv(), brewgate::VMNotRunning);
    EXPECT_THROW(Method<int()>("java/util/List", "size"), brewgate::BridgeError);
}

// A walk of 100,000 Integers through an Iterator, hashCode per element,
// writes nothing on standard output.
TEST_F(Typed, AWalkOfAHundredThousandIntegersIsSilent) {
    StaticMethod<Integer(int)> valueOf("java/lang/Integer", "valueOf");
    Method<bool(Ref)> add("java/util/ArrayList", "add");
    Method<Iterator()> iterator("java/util/ArrayList", "iterator");
    Method<bool()> hasNext("java/util/Iterator", "hasNext");
    Method<Ref()> next("java/util/Iterator", "next");
    Method<int()> hashCode("java/lang/Object", "hashCode");
    ArrayList list = brewgate::construct<ArrayList>();
    constexpr int count = 100000;
    StdoutCapture capture;
    for (int i = 0; i < count; ++i)
        add(list, valueOf(i));
    long long sum = 0;
    int walked = 0;
    for (Iterator it = iterator(list); hasNext(it); ++walked)
        sum += hashCode(next(it));
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(walked, count);
    EXPECT_EQ(sum, static_cast<long long>(count) * (count - 1) / 2);
}

// A Ref's object is a jobject for the letter API.
TEST_F(Typed, ARefServesTheLetterAPI) {
    Ref list = brewgate::construct("java/util/ArrayList");
    brewgate::call<bool>(list, "add", Ref(brewgate::callStatic<Integer>("java/lang/Integer", "valueOf", 5)));
    StdoutCapture capture;
    Brewgate wrapped(list.get());
    int status = -1;
    EXPECT_EQ(wrapped.callObjectI(status, "size", ""), 1);
    EXPECT_EQ(status, 0);
    finish(capture);
}

}  // namespace
