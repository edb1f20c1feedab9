// Checked calls against a real Java VM: the letters wrapped in
// BREWGATE_LETTERS give the results of the plain calls, and arguments of
// another C type than their letter reads arrive converted (the plain forms
// would read them wrongly). The forms that must not compile are snippets in
// compile_fail/. One VM per TEST.

#include <brewgate/Brewgate.h>

#include "BridgeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using java_side::BridgeTest;
using java_side::bridgeTarget;
using java_side::nativeText;
using java_side::StdoutCapture;

using CheckedCalls = BridgeTest;

// Every call here passes its letters through BREWGATE_LETTERS; several pass a C type other than
// the one the letter names, and the expected results show the converted values.
TEST_F(CheckedCalls, GiveThePlainResultsAndConvertTheArguments) {
    const char* const cls = bridgeTarget;
    StdoutCapture setup;
    // Checked letters work for constructors too, and Ng accepts a std::string.
    Brewgate six(cls, BREWGATE_LETTERS("I"), 6);
    Brewgate named(cls, BREWGATE_LETTERS("Ng"), std::string("named"));
    // Each LocalRef owns one local reference and deletes it when it leaves scope, so a, pair and
    // the wrapped results below need no DeleteLocalRef.
    brewgate::LocalRef<jstring> a(env(), env()->NewStringUTF("a"));
    brewgate::LocalRef<jintArray> pair(env(), env()->NewIntArray(2));
    const jint pairValues[] = {1, 2};
    env()->SetIntArrayRegion(pair.get(), 0, 2, pairValues);
    finish(setup);
    ASSERT_NE(six.getPtrToJObj(), nullptr);
    ASSERT_NE(named.getPtrToJObj(), nullptr);
    const char chars[] = {'h', 'i'};
    const short shorts[] = {-1, 2};
    const int ints[] = {3};
    const long longs[] = {4};
    const float floats[] = {0.5f};
    const double doubles[] = {0.25, 8};
    const std::string text = "x";

    struct Case {
        const char* what;
        std::function<std::string(int& st)> call;
        std::string expected;
    };
    const Case cases[] = {
        {"void", [&](int& st) { bridge->callStatic(st, cls, "nothing", BREWGATE_LETTERS("")); return std::string("void"); }, "void"},
        {"Z", [&](int& st) { return std::to_string(bridge->callStaticZ(st, cls, "not", BREWGATE_LETTERS("Z"), true)); }, "0"},
        {"B", [&](int& st) { return std::to_string(bridge->callStaticB(st, cls, "nextByte", BREWGATE_LETTERS("B"), 41)); }, "42"},
        {"C", [&](int& st) { return std::to_string(bridge->callStaticC(st, cls, "upper", BREWGATE_LETTERS("C"), 'q')); }, "81"},
        {"D given an int", [&](int& st) { return std::to_string(bridge->callStaticD(st, cls, "twice", BREWGATE_LETTERS("D"), 2)); }, "4.000000"},
        {"F", [&](int& st) { return std::to_string(bridge->callStaticF(st, cls, "twiceF", BREWGATE_LETTERS("F"), 1.5f)); }, "3.000000"},
        {"I", [&](int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", BREWGATE_LETTERS("II"), 2, 3)); }, "5"},
        {"I given a char and a short", [&](int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", BREWGATE_LETTERS("II"), 'a', short{1})); }, "98"},
        {"L given an int", [&](int& st) { return std::to_string(bridge->callStaticL(st, "java/lang/Math", "abs", BREWGATE_LETTERS("L"), -5)); }, "5"},
        {"L given ints", [&](int& st) { return std::to_string(bridge->callStaticL(st, cls, "times", BREWGATE_LETTERS("LL"), 1 << 20, 1 << 21)); }, std::to_string(jlong{1} << 41)},
        {"S", [&](int& st) { return std::to_string(bridge->callStaticS(st, cls, "shorter", BREWGATE_LETTERS("S"), 5)); }, "4"},
        {"Nc", [&](int& st) { return std::string(1, bridge->callStaticNc(st, cls, "upper", BREWGATE_LETTERS("C"), 'q')); }, "Q"},
        {"Ng given a std::string", [&](int& st) { return nativeText(bridge->callStaticNg(st, cls, "concat", BREWGATE_LETTERS("NgJG;"), text, a.get())); }, "xa"},
        {"Ng given nullptr", [&](int& st) { return nativeText(bridge->callStaticNg(st, cls, "concat", BREWGATE_LETTERS("NgNg"), nullptr, "y")); }, "nully"},
        {"Nl given an int", [&](int& st) { return std::to_string(bridge->callStaticI(st, cls, "sum", BREWGATE_LETTERS("NlNl"), 2, 3)); }, "5"},
        {"Nd given an int", [&](int& st) { return std::to_string(bridge->callStaticD(st, cls, "twice", BREWGATE_LETTERS("Nd"), 3)); }, "6.000000"},
        {"J", [&](int& st) { return java_side::javaTextOf(env(), brewgate::localRef(*bridge, bridge->callStaticJ(st, cls, "box", BREWGATE_LETTERS("I"), 7)).get()); }, "7"},
        {"G and every Java letter", [&](int& st) {
             // The boxed 7 stays alive until the lambda returns, after describe has used it.
             brewgate::LocalRef<jobject> seven(env(), bridge->callStaticJ(st, cls, "box", BREWGATE_LETTERS("I"), 7));
             // localRef wraps the result in a handle bound to the bridge; javaTextOf reads the
             // text before the temporary handle frees it at the end of the full expression.
             return java_side::javaTextOf(env(), brewgate::localRef(*bridge, bridge->callStaticG(st, cls, "describe",
                 BREWGATE_LETTERS("ZBCSILFDJG;Jjava/lang/Integer;[I"), true, 2, 'A', 3, 4, 5, 0.5f, 0.25, a.get(), seven.get(), pair.get())).get()); },
         "true 2 65 3 4 5 0.5 0.25 a 7 [1, 2]"},
        {"native arrays", [&](int& st) {
             return java_side::javaTextOf(env(), brewgate::localRef(*bridge, bridge->callStaticG(st, cls, "arrays",
                 BREWGATE_LETTERS("NacNasNaiNalNafNad"), 2, chars, 2, shorts, 1, ints, 1, longs, 1, floats, 2, doubles)).get()); },
         "hi [-1, 2] [3] [4] [0.5] [0.25, 8.0]"},
        {"callObjectI", [&](int& st) { return std::to_string(six.callObjectI(st, "plus", BREWGATE_LETTERS("I"), 4)); }, "10"},
        {"callObjectL", [&](int& st) { return std::to_string(six.callObjectL(st, "square", BREWGATE_LETTERS(""))); }, "36"},
        {"callObjectNg", [&](int& st) { return nativeText(named.callObjectNg(st, "text", BREWGATE_LETTERS(""))); }, "named"},
        {"callObject", [&](int& st) { six.callObject(st, "touch", BREWGATE_LETTERS("")); return std::string("void"); }, "void"},
    };
    // Output is captured but not inspected; only the result, the status and the pending exception
    // are checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        StdoutCapture capture;
        EXPECT_EQ(c.call(status), c.expected);
        finish(capture);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

// The handles release what they hold: a loop on an attached thread piles up
// no local references (the ".checkjni" run would report "exceeds capacity").
TEST_F(CheckedCalls, HandlesReleaseWhatALoopMakes) {
    std::string output;
    // own is constructed on the worker, so its calls run on a thread the VM did not start.
    std::thread worker([&] {
        Brewgate own;
        StdoutCapture capture;
        int status = -1;
        // 1000 rounds make 2000 local references and 1000 native copies; each handle frees its own
        // at the end of its round, so the count stays flat.
        for (int k = 0; k < 1000; ++k) {
            auto text = brewgate::localRef(own, own.callStaticG(status, bridgeTarget, "concat", BREWGATE_LETTERS("NgNg"), "a", "b"));
            auto boxed = brewgate::localRef(own, own.callStaticJ(status, bridgeTarget, "box", BREWGATE_LETTERS("I"), k));
            brewgate::NativeString copy(own.getNativeString(status, text.get()));
        }
        // The text is taken inside the thread, while capture still exists.
        output = capture.text();
    });
    worker.join();
    // Under the checked-JNI run, an overflow of local references would show up as warnings in this
    // output.
    java_side::expectNoJniWarnings(output);
}

}  // namespace
