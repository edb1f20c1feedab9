// Objects Java hands back: adopted as instance objects, results of any class
// or array (callStaticAs, callObjectAs), String arrays from native text
// (N a g), and a pending exception taken as text (takeException).

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using java_side::bridgeTarget;
using java_side::BridgeTest;
using java_side::nativeText;
using java_side::StdoutCapture;
using Lines = std::vector<std::string>;

// Drives the bridge through objects that Java returns. A returned reference is adopted into a new
// instance object, which keeps working after the caller's reference is dropped. Static and
// instance calls return objects or arrays whose declared type is named by result letters. Native
// string arrays are passed to Java methods, and a pending exception is drained as text. Each test
// captures stdout, ends the capture with finish, and checks status codes and the bridge's trace
// messages. listOf supplies Java ArrayLists that are themselves built through the bridge.
class HandedBackObjects : public BridgeTest {
protected:
    // An ArrayList of the words, as a Java local reference.
    jobject listOf(const Lines& words) {
        // The list is created with no constructor arguments and lives only in this function. The
        // return therefore hands the caller a fresh local reference of its own, apart from the one
        // that list holds.
        Brewgate list("java/util/ArrayList");
        for (const std::string& word : words) {
            // status starts at -1, so a call that never sets it fails the EXPECT below instead of
            // passing by accident.
            int status = -1;
            // Each word becomes a Java string that localRef deletes right after add returns. add's
            // boolean result is ignored; only status is checked.
            list.callObjectZ(status, "add", BREWGATE_LETTERS("Jjava/lang/Object;"),
                             brewgate::localRef(*bridge, bridge->getUniCodeString(status, word.c_str())).get());
            EXPECT_EQ(status, 0);
        }
        return env()->NewLocalRef(list.getPtrToJObj());
    }
};

TEST_F(HandedBackObjects, AnIteratorIsWalkedThroughTheBridgeAlone) {
    StdoutCapture capture;
    brewgate::LocalRef<jobject> list(env(), listOf({"eins", "zwei", "drei"}));
    Brewgate owner(list.get());
    int status = -1;
    // The result letters name Iterator and the argument letters are empty, so iterator is called
    // with no arguments. The result comes back as a local reference that handedBack owns.
    brewgate::LocalRef<jobject> handedBack(
        env(), owner.callObjectAs(status, "iterator", BREWGATE_LETTERS("Jjava/util/Iterator;"), BREWGATE_LETTERS("")));
    ASSERT_EQ(status, 0);
    Brewgate iterator(handedBack.get());
    // Every call below runs after the test's local reference is gone, so the walk shows that
    // adopting did not rely on it.
    handedBack.reset(nullptr);  // the object keeps a reference of its own
    // className comes from the object's runtime class, not the declared result: an Iterator result
    // still reports ArrayList's inner class.
    EXPECT_EQ(iterator.className, "java/util/ArrayList$Itr");
    EXPECT_EQ(owner.className, "java/util/ArrayList");
    Lines walked;
    // The loop ends when hasNext returns false or a call fails. status is checked again after the
    // loop, so a failure in the last call is still caught.
    while (iterator.callObjectZ(status, "hasNext", "") && status == 0) {
        // Each element's local reference is released at the end of its iteration, so local
        // references do not pile up over the walk.
        brewgate::LocalRef<jobject> next(env(), iterator.callObjectJ(status, "next", ""));
        walked.push_back(java_side::javaTextOf(env(), next.get()));
    }
    finish(capture);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(walked, (Lines{"eins", "zwei", "drei"}));
}

TEST_F(HandedBackObjects, ANullReferenceMakesAFailedInstanceObject) {
    StdoutCapture capture;
    // The cast selects the constructor that adopts a jobject rather than the one that takes a
    // class name, since a bare nullptr fits both pointer types.
    Brewgate adopted(static_cast<jobject>(nullptr));
    int status = -1;
    // A call on the failed object returns 0, and status comes back as 10, as checked below.
    EXPECT_EQ(adopted.callObjectI(status, "hashCode", ""), 0);
    std::string output = finish(capture);
    EXPECT_EQ(adopted.getPtrToJObj(), nullptr);
    EXPECT_EQ(status, 10);
    EXPECT_EQ(java_side::messagesOf(output, "Brewgate::Brewgate"), Lines{"Reference to adopt is NULL: no instance"});
}

// A weak global reference whose object was collected is JNI's null, though
// its value is not.
TEST_F(HandedBackObjects, AClearedWeakReferenceMakesAFailedInstanceObject) {
    StdoutCapture capture;
    jweak weak = nullptr;
    {
        // The list exists only in this block. Once it ends, the weak reference is the only thing
        // pointing at the object, so the collector may reclaim it.
        Brewgate list("java/util/ArrayList");
        weak = env()->NewWeakGlobalRef(list.getPtrToJObj());
    }
    int status = -1;
    // System.gc is only a request, so it is repeated for up to 50 rounds until the weak reference
    // compares equal to null.
    for (int round = 0; round < 50 && !env()->IsSameObject(weak, nullptr); ++round)
        bridge->callStatic(status, "java/lang/System", "gc", "");
    ASSERT_TRUE(env()->IsSameObject(weak, nullptr)) << "the collector kept the object";
    std::string output;
    {
        // finish runs while adopted still exists, so output holds only what the constructor
        // printed, not anything printed when it is destroyed.
        Brewgate adopted(weak);
        EXPECT_EQ(adopted.getPtrToJObj(), nullptr);
        output = finish(capture);
    }
    // A weak global reference lasts until it is deleted explicitly, whether or not its object was
    // collected.
    env()->DeleteWeakGlobalRef(weak);
    EXPECT_EQ(java_side::messagesOf(output, "Brewgate::Brewgate"), Lines{"Reference to adopt is NULL: no instance"});
}

// What a row of ResultsOfAnyClassOrArray checks beside its status.
enum class Shows {
    text,        // an object whose toString is the row's text
    elements,    // an array whose Arrays.toString is the row's text
    anObject,    // an object whose toString has an identity hash in it, so no text to compare
    notFound,    // null, and the VM's NoSuchMethodError left pending
    refused,     // null, and one line naming the result letters
};

// The result letters name the declared result; a method declared otherwise
// is not found, and letters that name no one object or array type are
// refused before anything is looked up.
TEST_F(HandedBackObjects, ResultsOfAnyClassOrArray) {
    // Each case is one callStaticAs call: the class, the method, the result letters, the argument
    // letters with one int argument, and the status and check expected.
    struct Case {
        const char* what;
        const char* cls;
        const char* method;
        const char* result;
        const char* letters;
        int argument;
        int status;
        Shows shows;
        const char* text;  // for Shows::text and Shows::elements
    } cases[] = {
        {"a class", "java/lang/Integer", "valueOf", "Jjava/lang/Integer;", "I", 65, 0, Shows::text, "65"},
        {"a String", "java/lang/String", "valueOf", "JG;", "I", 7, 0, Shows::text, "7"},
        {"an interface", "java/util/Collections", "emptyIterator", "Jjava/util/Iterator;", "", 0, 0, Shows::anObject, nullptr},
        {"a String array", bridgeTarget, "words", "[JG;", "", 0, 0, Shows::elements, "[eins, zwei]"},
        {"a String array, named", bridgeTarget, "words", "[Jjava/lang/String;", "", 0, 0, Shows::elements, "[eins, zwei]"},
        {"declared otherwise", "java/lang/Integer", "valueOf", "Jjava/lang/Object;", "I", 65, 2, Shows::notFound, nullptr},
        {"a primitive", "java/lang/Integer", "valueOf", "I", "I", 65, 501, Shows::refused, nullptr},
        {"two types", "java/lang/Integer", "valueOf", "Jjava/lang/Integer;I", "I", 65, 501, Shows::refused, nullptr},
        {"nothing", "java/lang/Integer", "valueOf", "", "I", 65, 501, Shows::refused, nullptr},
        {"void", "java/lang/Integer", "valueOf", "V", "I", 65, 501, Shows::refused, nullptr},
        {"a native letter", "java/lang/Integer", "valueOf", "Ng", "I", 65, 501, Shows::refused, nullptr},
        {"no ';'", "java/lang/Integer", "valueOf", "Jjava/lang/Integer", "I", 65, 501, Shows::refused, nullptr},
    };
    // With cacheLookups too: a cached call is known by its result letters as
    // well, so valueOf declared to return Object is still not found.
    const int cacheLookups = Brewgate::cacheLookups;
    // All rows run uncached first, then all rows again cached. In the cached pass, "a class" looks
    // up valueOf returning Integer before "declared otherwise" asks for Object, so a cache keyed
    // without the result letters would wrongly find a method.
    for (const int cached : {Brewgate::NO, Brewgate::YES})
    for (const Case& c : cases) {
        // The trace names the row and the pass, so a failure says which of the 24 calls it came
        // from.
        SCOPED_TRACE(std::string(c.what) + (cached == Brewgate::YES ? ", cached" : ""));
        Brewgate::cacheLookups = cached;
        int status = -1;
        // Each row has its own capture, so output holds only this call's messages.
        StdoutCapture capture;
        brewgate::LocalRef<jobject> result(env(),
                                           bridge->callStaticAs(status, c.cls, c.method, c.result, c.letters, c.argument));
        std::string output = finish(capture);
        EXPECT_EQ(status, c.status) << output;
        switch (c.shows) {
        case Shows::text:
            EXPECT_EQ(java_side::javaTextOf(env(), result.get()), c.text);
            break;
        case Shows::elements: {
            int st = -1;
            // Arrays.toString(Object[]) renders the elements, for example "[eins, zwei]". A null
            // result yields "<null>", so a missing array fails the comparison instead of being
            // passed on to Java.
            const std::string elements =
                result ? nativeText(bridge->callStaticNg(st, "java/util/Arrays", "toString", "[Jjava/lang/Object;",
                                                         result.get()))
                       : "<null>";
            EXPECT_EQ(elements, c.text);
            break;
        }
        case Shows::anObject:
            EXPECT_NE(result.get(), nullptr);
            break;
        case Shows::notFound:
            EXPECT_EQ(java_side::javaTextOf(env(), result.get()), "<null>");
            // A not-found row must leave an exception pending. Taking it also keeps the next row
            // from starting with one still pending.
            EXPECT_FALSE(takeException().empty());
            break;
        case Shows::refused:
            EXPECT_EQ(java_side::javaTextOf(env(), result.get()), "<null>");
            // A refused row prints exactly one line under callStaticAs, quoting the letters in
            // angle brackets, for example "Result letters <V> name no one object or array type".
            EXPECT_EQ(java_side::messagesOf(output, "Brewgate::callStaticAs"),
                      Lines{std::string("Result letters <") + c.result + "> name no one object or array type"});
            break;
        }
    }
    // The saved setting is written back so later tests see the cacheLookups value they started
    // with.
    Brewgate::cacheLookups = cacheLookups;
}

TEST_F(HandedBackObjects, InstanceResultsOfAnyClass) {
    StdoutCapture capture;
    // This builds an instance of the bridge target, passing 5 to its constructor through the
    // letters "I".
    Brewgate five(bridgeTarget, "I", 5);
    int status = -1;
    brewgate::LocalRef<jobject> self(env(), five.callObjectAs(status, "self", "Jjava/lang/Object;", ""));
    EXPECT_EQ(status, 0);
    // Two local references to one object may differ in value, so identity is checked with
    // IsSameObject.
    EXPECT_TRUE(env()->IsSameObject(self.get(), five.getPtrToJObj()));
    brewgate::LocalRef<jobject> string(env(), five.callObjectAs(status, "text", BREWGATE_LETTERS("JG;"), ""));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(java_side::javaTextOf(env(), string.get()), "");
    // self is declared to return Object, so asking for "[I" finds no method: the result is null,
    // status is 2, and the pending exception is taken below.
    EXPECT_EQ(five.callObjectAs(status, "self", "[I", ""), nullptr);
    EXPECT_EQ(status, 2);
    takeException();
    finish(capture);
}

TEST_F(HandedBackObjects, StringArraysFromNativeText) {
    // The middle element is null. The third holds non-ASCII UTF-8 bytes that must come back
    // unchanged.
    const char* const words[] = {"eins", nullptr, "gr\xC3\xBC\xC3\x9F"};
    const char* const* noWords = nullptr;
    // count and elements are passed as separate arguments. "two from null" claims two elements
    // with no array: it gets status 11 and no result, while a count of 0 with a null array is
    // accepted.
    struct Case {
        const char* what;
        int count;
        const char* const* elements;
        int status;
        const char* text;
    } cases[] = {
        {"three, one null", 3, words, 0, "3:eins|<null>|gr\xC3\xBC\xC3\x9F|"},
        {"none", 0, words, 0, "0:"},
        {"none from null", 0, noWords, 0, "0:"},
        {"two from null", 2, noWords, 11, "<null>"},
    };
    Brewgate seven(bridgeTarget, "I", 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        // joined renders the count, a colon, then each element followed by '|', with a null
        // element shown as "<null>". Three words therefore give "3:eins|<null>|...|".
        EXPECT_EQ(nativeText(bridge->callStaticNg(status, bridgeTarget, "joined", "Nag", c.count, c.elements)), c.text);
        EXPECT_EQ(status, c.status);
        // joinedAfter puts this instance's value 7 and a space in front of the same text. A failed
        // row expects "<null>" from both calls.
        const std::string instanceText = c.status == 0 ? std::string("7 ") + c.text : "<null>";
        EXPECT_EQ(nativeText(seven.callObjectNg(status, "joinedAfter", "Nag", c.count, c.elements)), instanceText);
        EXPECT_EQ(status, c.status);
        finish(capture);
    }
    // Here the count comes from size() instead of an int literal, and the elements come from
    // data() laid out as the other rows lay them out.
    std::vector<const char*> checked{"a", "b"};
    int status = -1;
    StdoutCapture capture;
    EXPECT_EQ(nativeText(bridge->callStaticNg(status, bridgeTarget, "joined", BREWGATE_LETTERS("Nag"),
                                              checked.size(), checked.data())),
              "2:a|b|");
    finish(capture);
    EXPECT_EQ(status, 0);
}

TEST_F(HandedBackObjects, APendingExceptionIsTakenAsText) {
    struct Case {
        const char* what;
        // leave puts the bridge into a state, either with nothing pending or with an exception
        // pending. The statuses of those calls are ignored.
        std::function<void()> leave;
        const char* text;  // "<null>": none pending
    } cases[] = {
        {"none", [] {}, "<null>"},
        {"a method that threw", [&] { int st; bridge->callStaticI(st, bridgeTarget, "fail", "I", 7); },
         "java.lang.IllegalStateException: failed with 7"},
        {"a class not found", [&] { int st; bridge->findClass(st, "no/such/Class"); },
         "java.lang.IllegalArgumentException: thrown from C code"},
        {"a toString that throws", [&] { int st; bridge->callStatic(st, bridgeTarget, "rude", ""); },
         "de.ormelo.brewgate.test.BridgeTarget$Rude"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StdoutCapture capture;
        c.leave();
        int status = -1;
        // With nothing pending the text is "<null>", and status is still 0. For Rude, whose
        // toString throws, only the class name comes back.
        EXPECT_EQ(nativeText(bridge->takeException(status)), c.text);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(env()->ExceptionCheck()) << "taken means cleared";
        // A JNI call made with an exception pending would not be valid, so a working Math.max
        // shows the exception is really gone.
        EXPECT_EQ(bridge->callStaticI(status, "java/lang/Math", "max", "II", 3, 7), 7) << "calls work again";
        finish(capture);
    }
}

}  // namespace
