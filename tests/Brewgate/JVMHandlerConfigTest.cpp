// JVMHandler's configuration, hooks and redirection requests before any VM
// exists (nothing here starts one).

#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include "Configuration.h"
#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using java_side::messagesOf;
using java_side::StdoutCapture;

// Every static member a test here may change, restored after each test, so
// that the tests also pass one after the other in one process.
class JVMHandlerConfiguration : public testing::Test {
protected:
    // Exercises JVMHandler's static configuration without starting a VM. It covers the class and
    // library path option texts, the verbose flags, the host's extra VM options, the vfprintf,
    // exit and abort hooks, and deferred System.out and System.err redirection requests. It also
    // covers the failures callJavaSetStream reports before it uses its JNIEnv. Every setting is a
    // static member, so the fixture copies each one when it is constructed and TearDown writes
    // them all back, which lets the tests run in any order in one process. Table-driven tests call
    // resetConfiguration before each row, and results are judged by return values, member values
    // and captured trace lines.
    void TearDown() override {
        JVMHandler::isStarted = isStarted_;
        JVMHandler::isRunning = isRunning_;
        JVMHandler::handlerCount = handlerCount_;
        JVMHandler::JavaVersion = javaVersion_;
        JVMHandler::javaClassPath = javaClassPath_;
        JVMHandler::nativeLibraryPath = nativeLibraryPath_;
        JVMHandler::verbose = verbose_;
        JVMHandler::interpretedOnly = interpretedOnly_;
        JVMHandler::hostVMOptions = hostVMOptions_;
        JVMHandler::vfprtHook = vfprtHook_;
        JVMHandler::exitHook = exitHook_;
        JVMHandler::abortHook = abortHook_;
        JVMHandler::printLnRegistered = printLnRegistered_;
        JVMHandler::atInitSetJavaOutToC = atInitSetJavaOutToC_;
        JVMHandler::atInitSetJavaErrToC = atInitSetJavaErrToC_;
        JVMHandler::jvm = jvm_;
        Brewlog::printLnObj = printLnObj_;
    }

private:
    // Default member initialisers run when gtest constructs the fixture, before the test body.
    // These members therefore hold the values from before anything the test changes.
    const int isStarted_ = JVMHandler::isStarted;
    const int isRunning_ = JVMHandler::isRunning;
    const int handlerCount_ = JVMHandler::handlerCount;
    const int javaVersion_ = JVMHandler::JavaVersion;
    const std::string javaClassPath_ = JVMHandler::javaClassPath;
    const std::string nativeLibraryPath_ = JVMHandler::nativeLibraryPath;
    const int verbose_ = JVMHandler::verbose;
    const int interpretedOnly_ = JVMHandler::interpretedOnly;
    const std::vector<std::string> hostVMOptions_ = JVMHandler::hostVMOptions;
    void* const vfprtHook_ = JVMHandler::vfprtHook;
    void* const exitHook_ = JVMHandler::exitHook;
    void* const abortHook_ = JVMHandler::abortHook;
    const int printLnRegistered_ = JVMHandler::printLnRegistered;
    const int atInitSetJavaOutToC_ = JVMHandler::atInitSetJavaOutToC;
    const int atInitSetJavaErrToC_ = JVMHandler::atInitSetJavaErrToC;
    JavaVM* const jvm_ = JVMHandler::jvm;
    Brewlog* const printLnObj_ = Brewlog::printLnObj;
};

// This puts the class path, library path and verbosity back to the start values that InitialValues
// expects, so each table row starts from the same state and no row builds on the one before it.
void resetConfiguration() {
    JVMHandler::javaClassPath = "-Djava.class.path=.";
    JVMHandler::nativeLibraryPath.clear();
    JVMHandler::verbose = JVMHandler::NO;
}

// The host's own VM options are kept in order; an empty one, or one beyond
// the limit, is refused with a trace line and changes nothing.
TEST_F(JVMHandlerConfiguration, HostVMOptions) {
    // interpretedOnly starts at YES. useJIT returns 1 and switches it to NO.
    EXPECT_EQ(JVMHandler::interpretedOnly, JVMHandler::YES);
    EXPECT_TRUE(JVMHandler::hostVMOptions.empty());
    EXPECT_EQ(JVMHandler::useJIT(), 1);
    EXPECT_EQ(JVMHandler::interpretedOnly, JVMHandler::NO);
    std::vector<std::string> added;
    // This fills the list to exactly maxVMOptions with distinct options, "-Dk0=v", "-Dk1=v" and so
    // on, each accepted with 1, so the final comparison also checks their order.
    for (int k = 0; k < JVMHandler::maxVMOptions; ++k) {
        added.push_back("-Dk" + std::to_string(k) + "=v");
        EXPECT_EQ(JVMHandler::addVMOption(added.back().c_str()), 1);
    }
    // These run with the list already full, yet empty and null still get the empty-option message,
    // so emptiness is checked before the limit. Only the last row reports the limit, quoting the
    // refused option.
    struct Refused {
        const char* option;
        const char* message;
    } refusals[] = {
        {"", "An empty VM option is not added"},
        {nullptr, "An empty VM option is not added"},
        {"-Dmore=1", "More than 16 VM options: <-Dmore=1> is not added"},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.message);
        StdoutCapture capture;
        EXPECT_EQ(JVMHandler::addVMOption(r.option), 0);
        EXPECT_EQ(messagesOf(capture.text(), "JVMHandler::addVMOption"), std::vector<std::string>{r.message});
    }
    // The refused calls left the list exactly as it was filled, in insertion order.
    EXPECT_EQ(JVMHandler::hostVMOptions, added);
}

// This relies on the values at process start. Because TearDown restores every changed member, it
// holds wherever it runs in the order.
TEST_F(JVMHandlerConfiguration, InitialValues) {
    EXPECT_EQ(JVMHandler::NO, 0);
    EXPECT_EQ(JVMHandler::YES, 1);
    EXPECT_EQ(JVMHandler::JNI, 2);
    EXPECT_EQ(JVMHandler::CLASS, 3);
    EXPECT_EQ(JVMHandler::GC, 4);
    EXPECT_EQ(JVMHandler::isStarted, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::handlerCount, 0);
    EXPECT_EQ(JVMHandler::JavaVersion, 0x10004);
    EXPECT_EQ(JVMHandler::javaClassPath, "-Djava.class.path=.");
    EXPECT_EQ(JVMHandler::nativeLibraryPath, "");
    EXPECT_EQ(JVMHandler::verbose, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::vfprtHook, nullptr);
    EXPECT_EQ(JVMHandler::exitHook, nullptr);
    EXPECT_EQ(JVMHandler::abortHook, nullptr);
    EXPECT_EQ(JVMHandler::printLnRegistered, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::atInitSetJavaOutToC, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::atInitSetJavaErrToC, JVMHandler::NO);
    EXPECT_EQ(JVMHandler::jvm, nullptr);
}

// The option texts keep ';' and '\' here; start-up adjusts them.
TEST_F(JVMHandlerConfiguration, CallsBeforeStartBuildTheOptionTexts) {
    using H = JVMHandler;
    // apply adds up the return values of its calls, so one number checks that each call returned
    // 1. A row of three calls must therefore give 3.
    struct Case {
        const char* calls;
        int (*apply)();  // the sum of the results of the calls
        int results;
        const char* classPath;
        const char* libraryPath;
        int verbose;
    } cases[] = {
        {"nothing", [] { return 0; }, 0, "-Djava.class.path=.", "", H::NO},
        {"resetClasspath", [] { return H::resetClasspath(); }, 1, "-Djava.class.path=.\\", "", H::NO},
        {"setClasspath a", [] { return H::setClasspath("a"); }, 1, "-Djava.class.path=a", "", H::NO},
        {"setClasspath a, addToClasspath b", [] { return H::setClasspath("a") + H::addToClasspath("b"); }, 2,
         "-Djava.class.path=a;b", "", H::NO},
        {"addToClasspath b", [] { return H::addToClasspath("b"); }, 1, "-Djava.class.path=.;b", "", H::NO},
        {"resetClasspath, addToClasspath", [] { return H::resetClasspath() + H::addToClasspath("lib\\x.jar"); },
         2, "-Djava.class.path=.\\;lib\\x.jar", "", H::NO},
        {"setNativeLibraryPath x", [] { return H::setNativeLibraryPath("x"); }, 1, "-Djava.class.path=.",
         "-Djava.library.path=x", H::NO},
        {"setNativeLibraryPath x, add y",
         [] { return H::setNativeLibraryPath("x") + H::addToNativeLibraryPath("y"); }, 2,
         "-Djava.class.path=.", "-Djava.library.path=x;y", H::NO},
        // Without a path set before, adding sets one: ";y" alone would make
        // the VM refuse to start and so end the host.
        {"addToNativeLibraryPath y", [] { return H::addToNativeLibraryPath("y"); }, 1, "-Djava.class.path=.",
         "-Djava.library.path=y", H::NO},
        {"addToNativeLibraryPath y, z",
         [] { return H::addToNativeLibraryPath("y") + H::addToNativeLibraryPath("z"); }, 2,
         "-Djava.class.path=.", "-Djava.library.path=y;z", H::NO},
        {"setVerboseAll", [] { return H::setVerboseAll(); }, 1, "-Djava.class.path=.", "", H::YES},
        {"setVerboseAll, setVerboseNone", [] { return H::setVerboseAll() + H::setVerboseNone(); }, 2,
         "-Djava.class.path=.", "", H::NO},
        {"setVerboseGC", [] { return H::setVerboseGC(); }, 1, "-Djava.class.path=.", "", H::GC},
        {"setVerboseClass", [] { return H::setVerboseClass(); }, 1, "-Djava.class.path=.", "", H::CLASS},
        {"setVerboseJNI", [] { return H::setVerboseJNI(); }, 1, "-Djava.class.path=.", "", H::JNI},
        {"setVerboseClass, addVerboseGC", [] { return H::setVerboseClass() + H::addVerboseGC(); }, 2,
         "-Djava.class.path=.", "", H::CLASS + H::GC},
        {"setVerboseJNI, addVerboseGC, addVerboseClass",
         [] { return H::setVerboseJNI() + H::addVerboseGC() + H::addVerboseClass(); }, 3, "-Djava.class.path=.",
         "", H::JNI + H::GC + H::CLASS},
        {"setVerboseGC, addVerboseJNI", [] { return H::setVerboseGC() + H::addVerboseJNI(); }, 2,
         "-Djava.class.path=.", "", H::GC + H::JNI},
    };
    // Each row starts from resetConfiguration, so "addToClasspath b" turns the default "." into
    // ".;b". resetClasspath, in turn, leaves ".\\", which a later add extends with ';'.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        resetConfiguration();
        EXPECT_EQ(c.apply(), c.results);
        EXPECT_EQ(JVMHandler::javaClassPath, c.classPath);
        EXPECT_EQ(JVMHandler::nativeLibraryPath, c.libraryPath);
        EXPECT_EQ(JVMHandler::verbose, c.verbose);
    }
}

TEST_F(JVMHandlerConfiguration, OnlySetClasspathWritesATraceLine) {
    StdoutCapture capture;
    // Every listed operation is expected to return 1 while the VM is not started.
    for (const auto& operation : java_side::configurationOperations())
        EXPECT_EQ(operation.call(), 1) << operation.name;
    std::string output = capture.text();
    std::vector<java_side::TraceLine> lines = java_side::traceLines(output);
    // Only setClasspath writes a trace line. The raw line count of 1 below also rules out any
    // untraced output from the other operations.
    ASSERT_EQ(lines.size(), 1u) << output;
    EXPECT_EQ(lines[0].function, "JVMHandler::setClasspath");
    EXPECT_EQ(lines[0].message, "neuer ClathPath ist : -Djava.class.path=neu");
    EXPECT_EQ(java_side::linesOf(output).size(), 1u) << output;
}

TEST_F(JVMHandlerConfiguration, NullPathsAreRefusedSilently) {
    // These are the four path setters, each taking one text and returning 0 when refused.
    int (*const calls[])(const char*) = {&JVMHandler::setClasspath, &JVMHandler::addToClasspath,
                                         &JVMHandler::setNativeLibraryPath, &JVMHandler::addToNativeLibraryPath};
    // A library path is set first, so a refused null add must leave "-Djava.library.path=x" intact
    // rather than an empty value.
    JVMHandler::setNativeLibraryPath("x");
    // This snapshot of the configuration is compared after the calls, so any change made by a
    // refused call fails the test.
    java_side::ConfigurationValues before;
    StdoutCapture capture;
    for (auto call : calls)
        EXPECT_EQ(call(nullptr), 0);
    // Refusing a null path prints nothing at all.
    EXPECT_EQ(capture.text(), "");
    EXPECT_TRUE(java_side::ConfigurationValues() == before);
}

TEST_F(JVMHandlerConfiguration, EveryCallIsRefusedOnceTheVMIsStarting) {
    JVMHandler::setClasspath("vorher");
    JVMHandler::setVerboseGC();
    // Setting isStarted alone is enough to make the calls refuse. The values set just before it
    // must survive.
    JVMHandler::isStarted = JVMHandler::YES;
    java_side::expectEveryConfigurationRefused();
    EXPECT_EQ(JVMHandler::javaClassPath, "-Djava.class.path=vorher");
    EXPECT_EQ(JVMHandler::verbose, JVMHandler::GC);
}

// These hooks do nothing. They have the JNI vfprintf, exit and abort signatures, and their
// addresses differ from Brewlog's own hooks.
jint JNICALL ownPrint(FILE*, const char*, va_list) { return 0; }
void JNICALL ownExit(jint) {}
void JNICALL ownAbort() {}

// Hooks are taken whatever the VM's state; a null one is refused.
TEST_F(JVMHandlerConfiguration, HookOperations) {
    // Hooks are set while isStarted is YES, showing that they are accepted even once the VM is
    // starting.
    JVMHandler::isStarted = JVMHandler::YES;
    void* const brewlogPrint = reinterpret_cast<void*>(&Brewlog::jvm_vfprint);
    void* const brewlogExit = reinterpret_cast<void*>(&Brewlog::jvm_exit);
    void* const brewlogAbort = reinterpret_cast<void*>(&Brewlog::jvm_abort);
    void* const print = reinterpret_cast<void*>(&ownPrint);
    void* const exit = reinterpret_cast<void*>(&ownExit);
    void* const abort = reinterpret_cast<void*>(&ownAbort);
    // Rows run in order and build on each other. The no-argument calls install Brewlog's hooks; a
    // null call returns 0 and leaves that previous hook in place; the own hooks then replace it.
    struct Case {
        const char* call;
        int (*apply)();
        int result;
        void* expectedHook;
        void** hook;
    } cases[] = {
        {"setVfprintHook()", [] { return JVMHandler::setVfprintHook(); }, 1, brewlogPrint, &JVMHandler::vfprtHook},
        {"setExitHook()", [] { return JVMHandler::setExitHook(); }, 1, brewlogExit, &JVMHandler::exitHook},
        {"setAbortHook()", [] { return JVMHandler::setAbortHook(); }, 1, brewlogAbort, &JVMHandler::abortHook},
        {"setVfprintHook(null)", [] { return JVMHandler::setVfprintHook(nullptr); }, 0, brewlogPrint,
         &JVMHandler::vfprtHook},
        {"setExitHook(null)", [] { return JVMHandler::setExitHook(nullptr); }, 0, brewlogExit, &JVMHandler::exitHook},
        {"setAbortHook(null)", [] { return JVMHandler::setAbortHook(nullptr); }, 0, brewlogAbort,
         &JVMHandler::abortHook},
        {"setVfprintHook(own)", [] { return JVMHandler::setVfprintHook(reinterpret_cast<void*>(&ownPrint)); }, 1,
         print, &JVMHandler::vfprtHook},
        {"setExitHook(own)", [] { return JVMHandler::setExitHook(reinterpret_cast<void*>(&ownExit)); }, 1, exit,
         &JVMHandler::exitHook},
        {"setAbortHook(own)", [] { return JVMHandler::setAbortHook(reinterpret_cast<void*>(&ownAbort)); }, 1, abort,
         &JVMHandler::abortHook},
    };
    // Setting a hook, refused or not, prints nothing, as checked after the loop.
    StdoutCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.apply(), c.result);
        EXPECT_EQ(*c.hook, c.expectedHook);
    }
    EXPECT_EQ(capture.text(), "");
}

// Before the VM runs a request is recorded for start-up. Recorded: 'C' sets
// the stream's flag, 'J' clears it; System.err with another target, or 'J'
// for an unknown stream, records nothing; any other pair, unknown letters
// included, asks for System.out into the log. The result is 1 for every pair.
TEST_F(JVMHandlerConfiguration, RequestsBeforeStartAreDeferred) {
    // Flags are expected after each step and carry over between steps. For example, 'X','C' sets
    // the out flag, lowercase 'o','j' clears it as 'J' would, 'e','c' sets the error flag, and the
    // last step 'E','j' clears only the error flag.
    struct Step {
        char stream, target;
        int outFlag, errFlag;
    } steps[] = {
        {'E', 'X', 0, 0}, {'X', 'J', 0, 0}, {'X', 'C', 1, 0}, {'O', 'J', 0, 0}, {'O', 'X', 1, 0},
        {'o', 'j', 0, 0}, {'x', 'q', 1, 0}, {'O', 'J', 0, 0}, {'O', 'C', 1, 0}, {'e', 'c', 1, 1},
        {'O', 'J', 0, 1}, {'o', 'c', 1, 1}, {'E', 'j', 1, 0},
    };
    StdoutCapture capture;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(1, step.stream) + step.target);
        // Every pair returns 1 before the VM runs, however its letters are read.
        EXPECT_EQ(JVMHandler::setJavaStream(step.stream, step.target), 1);
        EXPECT_EQ(JVMHandler::atInitSetJavaOutToC, step.outFlag);
        EXPECT_EQ(JVMHandler::atInitSetJavaErrToC, step.errFlag);
    }
    EXPECT_EQ(capture.text(), "");
}

TEST_F(JVMHandlerConfiguration, LogObjectOfARequest) {
    Brewlog* atLoad = Brewlog::printLnObj;
    ASSERT_NE(atLoad, nullptr);
    // A null log object returns 0 and changes neither printLnObj nor the out flag.
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C', nullptr), 0);
    EXPECT_EQ(Brewlog::printLnObj, atLoad);
    EXPECT_EQ(JVMHandler::atInitSetJavaOutToC, JVMHandler::NO) << "a null log records nothing";

    Brewlog own;
    // A log object passed in becomes printLnObj, and the request is recorded.
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C', &own), 1);
    EXPECT_EQ(Brewlog::printLnObj, &own);
    EXPECT_EQ(JVMHandler::atInitSetJavaOutToC, JVMHandler::YES);

    Brewlog::printLnObj = nullptr;
    // With printLnObj null, the two-letter form installs a new log object. The test deletes it, so
    // it must come from new, and then puts back the original.
    EXPECT_EQ(JVMHandler::setJavaStream('E', 'C'), 1);
    EXPECT_NE(Brewlog::printLnObj, nullptr) << "the two-letter form supplies a log object";
    EXPECT_NE(Brewlog::printLnObj, &own);
    delete Brewlog::printLnObj;
    Brewlog::printLnObj = atLoad;
}

// The failures that callJavaSetStream finds before it touches the VM: the
// JNIEnv passed is null and must stay untouched.
TEST_F(JVMHandlerConfiguration, RedirectionFailuresBeforeTheVMIsAsked) {
    // These are the four lines printed, with status 3, when printing is not registered or there is
    // no log object.
    const std::vector<std::string> notReady = {
        "Die Consolenausgabe fuer System.out von Java wird umgeleitet...",
        "...FEHLER!",
        "JVMHandler::callJavaSetOutToC:\tDie Java Virtual Machine ist noch nicht gestartet!",
        "JVMHandler::callJavaSetOutToC:\tOder die Registrierung der C-Funktionen fuer dises Feature ist "
        "Fehlgeschlagen!",
    };
    // statusBefore is the status on entry, printLnRegistered and withLog set up the state, and
    // status and messages are what must result.
    struct Case {
        char stream, target;
        int statusBefore;
        int printLnRegistered;
        bool withLog;
        int status;
        std::vector<std::string> messages;
    } cases[] = {
        {'X', 'C', 0, 1, true, 1, {"Stream...FEHLER!"}},
        {'O', 'X', 0, 1, true, 1, {" O...FEHLER!"}},
        {'E', 'x', 0, 1, true, 1, {" E...FEHLER!"}},
        {'o', 'q', 0, 1, true, 1, {" O...FEHLER!"}},
        {'O', 'C', 0, 0, true, 3, notReady},
        {'e', 'j', 0, 0, true, 3, notReady},
        {'O', 'C', 0, 1, false, 3, notReady},
        {'O', 'C', 702, 1, true, 702, {}},  // an earlier failure: nothing is attempted
        {'E', 'C', 2, 0, true, 2, {}},
    };
    Brewlog* atLoad = Brewlog::printLnObj;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.stream) + c.target + " status " + std::to_string(c.statusBefore));
        // Each row sets both pieces of global state it depends on, so rows do not inherit them
        // from one another.
        JVMHandler::printLnRegistered = c.printLnRegistered;
        Brewlog::printLnObj = c.withLog ? atLoad : nullptr;
        int status = c.statusBefore;
        StdoutCapture capture;
        // The env argument is null, so every row must fail before anything would use it.
        JVMHandler::callJavaSetStream(nullptr, status, c.stream, c.target);
        std::string output = capture.text();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"), c.messages) << output;
        // The line count matching the message count rules out output that carries no trace prefix.
        EXPECT_EQ(java_side::linesOf(output).size(), c.messages.size()) << output;
    }
    // The original log object is put back after rows that set printLnObj to null.
    Brewlog::printLnObj = atLoad;
}

}  // namespace
