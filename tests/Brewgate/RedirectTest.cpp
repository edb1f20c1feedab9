// Java's System.out and System.err into the message log and back, with a
// real Java VM and the host Java classes of brewgate.jar. One VM per TEST.

#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include "JavaSideSupport.h"
#include "JniCheck.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using java_side::callCPrintLn;
using java_side::contains;
using java_side::JavaConsole;
using java_side::jniCheckReports;
using java_side::linesOf;
using java_side::messagesOf;
using java_side::readFile;
using java_side::ScratchDir;
using java_side::StdoutCapture;

const std::vector<std::string> redirected = {"Die Consolenausgabe fuer System.out von Java wird umgeleitet...",
                                             "..fertig."};

// A VM started from a scratch directory with the given class path, its log
// opened by Brewlog's print hook. The VM writes every report of its JNI check
// (the ".checkjni" runs) into that log, and what it writes at start-up and
// shutdown is captured, so all of it is looked at when the VM ends.
class RunningVM {
public:
    explicit RunningVM(const std::string& classPath) {
        JVMHandler::setClasspath(classPath.c_str());
        JVMHandler::setVfprintHook();
        StdoutCapture capture;
        handler_ = new JVMHandler("erster");
        startOutput = capture.text();
    }
    ~RunningVM() {
        end();
        if (!jniCheckReportsExpected) {
            EXPECT_EQ(jniCheckReports(startOutput + endOutput_), std::vector<std::string>{}) << startOutput;
            EXPECT_EQ(jniCheckReports(logText()), std::vector<std::string>{}) << logText();
        }
    }
    RunningVM(const RunningVM&) = delete;
    RunningVM& operator=(const RunningVM&) = delete;

    JNIEnv* env() const { return handler_->env; }

    // Destroys the VM, which closes the log; later calls do nothing.
    void end() {
        if (handler_ == nullptr)
            return;
        StdoutCapture capture;
        delete handler_;
        handler_ = nullptr;
        endOutput_ = capture.text();
    }

    // The whole log as written so far.
    std::string logText() const {
        std::vector<std::string> names = dir_.logFiles();
        EXPECT_EQ(names.size(), 1u);
        return names.size() == 1 ? readFile(dir_.path() / names[0]) : "";
    }
    // The log's text lines (banners left out) written so far.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : linesOf(logText()))
            if (line.rfind("[printLn", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    std::string startOutput;
    bool jniCheckReportsExpected = false;

private:
    ScratchDir dir_;  // before the handler: the log lands in it
    JVMHandler* handler_ = nullptr;
    std::string endOutput_;
};

std::string framed(const std::string& text) { return "[printLn\t:<" + text + ">]"; }

TEST(JavaConsoleRedirect, SystemOutIntoTheLogAndBack) {
    RunningVM vm(BREWGATE_JAR);
    JavaConsole out(vm.env(), "out");

    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    out.println("eins");
    out.print("zwei ");
    out.print("und mehr");
    EXPECT_EQ(vm.logLines(), std::vector<std::string>{framed("eins")}) << "no line end yet";
    out.println("");
    out.print("ohne Zeilenende");
    out.flush();
    out.println("f\xC3\xBCr alle");  // Java's "für": the log holds its UTF-8 bytes
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'J'), 1);
    out.println("wieder auf der Konsole");
    std::string output = capture.text();

    EXPECT_EQ(vm.logLines(), (std::vector<std::string>{framed("eins"), framed("zwei und mehr"),
                                                       framed("ohne Zeilenende"), framed("f\xC3\xBCr alle")}));
    EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"),
              (std::vector<std::string>{redirected[0], redirected[1], redirected[0], redirected[1]}));
    EXPECT_TRUE(contains(output, "\nwieder auf der Konsole\n")) << output;
    EXPECT_FALSE(contains(output, "eins")) << output;
}

TEST(JavaConsoleRedirect, LettersInEitherCaseAndSystemErr) {
    RunningVM vm(BREWGATE_JAR);
    JavaConsole out(vm.env(), "out");
    JavaConsole err(vm.env(), "err");
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('o', 'c'), 1);
    EXPECT_EQ(JVMHandler::setJavaStream('e', 'C'), 1);
    out.println("aus out");
    err.println("aus err");
    EXPECT_EQ(JVMHandler::setJavaStream('E', 'j'), 1);
    err.println("nicht im Log");
    out.println("wieder aus out");
    capture.text();
    EXPECT_EQ(vm.logLines(),
              (std::vector<std::string>{framed("aus out"), framed("aus err"), framed("wieder aus out")}));
}

TEST(JavaConsoleRedirect, RequestBeforeStartIsCarriedOutAtStartUp) {
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    EXPECT_EQ(JVMHandler::setJavaStream('E', 'C'), 1);
    RunningVM vm(BREWGATE_JAR);
    EXPECT_EQ(messagesOf(vm.startOutput, "JVMHandler::callJavaSetStream"),
              (std::vector<std::string>{redirected[0], redirected[1], redirected[0], redirected[1]}));
    JavaConsole(vm.env(), "out").println("gleich im Log");
    JavaConsole(vm.env(), "err").println("auch err");
    EXPECT_EQ(vm.logLines(), (std::vector<std::string>{framed("gleich im Log"), framed("auch err")}));
    EXPECT_EQ(JVMHandler::atInitSetJavaOutToC, JVMHandler::YES) << "start-up reads the flags, it does not reset them";
}

TEST(JavaConsoleRedirect, LettersOutsideTheTableCallNothingInJava) {
    RunningVM vm(BREWGATE_JAR);
    struct Case {
        char stream, target;
        const char* message;
    } cases[] = {{'X', 'C', "Stream...FEHLER!"}, {'O', 'X', " O...FEHLER!"}, {'E', 'X', " E...FEHLER!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StdoutCapture capture;
        EXPECT_EQ(JVMHandler::setJavaStream(c.stream, c.target), 0);
        JavaConsole(vm.env(), "out").println("Konsole");
        std::string output = capture.text();
        EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"), std::vector<std::string>{c.message});
        EXPECT_TRUE(contains(output, "\nKonsole\n")) << output;
    }
    EXPECT_TRUE(vm.logLines().empty());
}

TEST(JavaConsoleRedirect, WithoutRegisteredPrintLnEveryRequestFailsWithStatus3) {
    RunningVM vm(BREWGATE_JAR);
    JVMHandler::printLnRegistered = JVMHandler::NO;
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 0);
    int status = 0;
    JVMHandler::callJavaSetStream(vm.env(), status, 'E', 'J');
    std::string output = capture.text();
    EXPECT_EQ(status, 3);
    std::vector<std::string> once = {
        redirected[0], "...FEHLER!",
        "JVMHandler::callJavaSetOutToC:\tDie Java Virtual Machine ist noch nicht gestartet!",
        "JVMHandler::callJavaSetOutToC:\tOder die Registrierung der C-Funktionen fuer dises Feature ist "
        "Fehlgeschlagen!"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"), twice);
}

TEST(JavaConsoleRedirect, MissingSwitchClassIsStatus1) {
    RunningVM vm(ONLY_OUTPUT_JAR);
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 0);
    int status = 0;
    JVMHandler::callJavaSetStream(vm.env(), status, 'O', 'J');
    std::string output = capture.text();
    EXPECT_EQ(status, 1);
    std::vector<std::string> once = {
        redirected[0], " ...FEHLER!",
        "JVMHandler::callJavaSetOutToC:\tCan't find Java-Class <de/ormelo/brewgate/SetStdOutToNative>"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"), twice);
    EXPECT_FALSE(vm.env()->ExceptionCheck()) << "the failed lookup leaves no exception behind";
}

// A SetStdOutToNative of the host's that offers only the System.out methods.
TEST(JavaConsoleRedirect, MissingSwitchMethodIsStatus2) {
    RunningVM vm(std::string(STUB_SWITCH_JAR) + ";" + BREWGATE_JAR);
    StdoutCapture capture;
    int status = 0;
    JVMHandler::callJavaSetStream(vm.env(), status, 'E', 'C');
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(vm.env()->ExceptionCheck());
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1) << "the stub's own methods still work";
    std::string output = capture.text();
    EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"),
              (std::vector<std::string>{redirected[0], "...FEHLER!",
                                        "JVMHandler::callJavaSetOutToC:\tCan't find static Method <setErrToC> with "
                                        "Signature <()V> in Java-Class <SetStdOutToNative>!",
                                        redirected[0], redirected[1]}));
}

TEST(JavaConsoleRedirect, HostLogObject) {
    RunningVM vm(BREWGATE_JAR);
    Brewlog* before = Brewlog::printLnObj;
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C', nullptr), 0);
    EXPECT_EQ(Brewlog::printLnObj, before);
    EXPECT_TRUE(capture.text().empty());

    Brewlog own;
    StdoutCapture second;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C', &own), 1);
    EXPECT_EQ(Brewlog::printLnObj, &own);
    JavaConsole(vm.env(), "out").println("mit eigenem Objekt");
    second.text();
    EXPECT_EQ(vm.logLines(), std::vector<std::string>{framed("mit eigenem Objekt")});
    Brewlog::printLnObj = before;
}

TEST(JavaConsoleRedirect, ThreadNotBoundToTheVM) {
    RunningVM vm(BREWGATE_JAR);
    Brewlog* before = Brewlog::printLnObj;
    Brewlog own;
    int twoLetters = -1;
    int withLog = -1;
    StdoutCapture capture;
    std::thread stranger([&] {
        twoLetters = JVMHandler::setJavaStream('O', 'C');
        withLog = JVMHandler::setJavaStream('O', 'C', &own);
    });
    stranger.join();
    std::string output = capture.text();
    Brewlog::printLnObj = before;
    EXPECT_EQ(twoLetters, 0);
    EXPECT_EQ(withLog, 0);
    EXPECT_EQ(messagesOf(output, "JVMHandler::setJavaStream"),
              std::vector<std::string>{" Object (Thread) is not attached to Java VM!"});
    EXPECT_EQ(java_side::traceLines(output).size(), 1u) << output;
}

// A JNI version the VM does not know makes GetEnv answer JNI_EVERSION even on
// the starting thread.
TEST(JavaConsoleRedirect, VersionRefusedByGetEnv) {
    RunningVM vm(BREWGATE_JAR);
    Brewlog* before = Brewlog::printLnObj;
    Brewlog own;
    const int version = JVMHandler::JavaVersion;
    StdoutCapture capture;
    JVMHandler::JavaVersion = 0x7fff0000;
    int twoLetters = JVMHandler::setJavaStream('O', 'C');
    int withLog = JVMHandler::setJavaStream('O', 'C', &own);
    JVMHandler::JavaVersion = version;
    JavaConsole(vm.env(), "out").println("Konsole");
    std::string output = capture.text();
    Brewlog::printLnObj = before;
    EXPECT_EQ(twoLetters, 0);
    EXPECT_EQ(withLog, 0);
    EXPECT_EQ(messagesOf(output, "JVMHandler::setJavaStream"), std::vector<std::string>{" Java Version Error!"});
    EXPECT_EQ(java_side::traceLines(output).size(), 1u) << output;
    EXPECT_TRUE(contains(output, "\nKonsole\n")) << "nothing was redirected:\n" << output;
    EXPECT_TRUE(vm.logLines().empty());
}

TEST(JavaConsoleRedirect, ThreadBoundByItsOwnObjectWritesIntoTheLog) {
    RunningVM vm(BREWGATE_JAR);
    int result = -1;
    StdoutCapture capture;
    std::thread worker([&] {
        JVMHandler own("arbeiter");
        result = JVMHandler::setJavaStream('O', 'C');
        JavaConsole(own.env, "out").println("vom Arbeiter");
    });
    worker.join();
    capture.text();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(vm.logLines(), std::vector<std::string>{framed("vom Arbeiter")});
}

// cPrintLn as Java calls it, through the registration made at start-up.
TEST(JavaConsoleRedirect, CPrintLnThroughTheVM) {
    RunningVM vm(BREWGATE_JAR);
    EXPECT_EQ(callCPrintLn(vm.env(), "direkt"), 6);
    EXPECT_EQ(callCPrintLn(vm.env(), ""), 0);
    EXPECT_EQ(callCPrintLn(vm.env(), nullptr), 0);
    EXPECT_EQ(vm.logLines(), (std::vector<std::string>{framed("direkt"), framed("")}));
    int status = -1;
    Brewlog::closeTmpFile(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(callCPrintLn(vm.env(), "ins Leere"), 0);
}

// Text that Java wrote without a line end reaches the log when the VM ends,
// on both streams, before the end banner.
TEST(JavaConsoleRedirect, TextWithoutLineEndReachesTheLogWhenTheVMEnds) {
    RunningVM vm(BREWGATE_JAR);
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    EXPECT_EQ(JVMHandler::setJavaStream('E', 'C'), 1);
    JavaConsole(vm.env(), "out").print("Rest von out");
    JavaConsole(vm.env(), "err").print("Rest von err");
    capture.text();
    EXPECT_TRUE(vm.logLines().empty());
    vm.end();
    EXPECT_EQ(vm.logLines(), (std::vector<std::string>{framed("Rest von out"), framed("Rest von err")}));
    EXPECT_TRUE(std::regex_search(vm.logText(), std::regex(">\\]\n -----< End of Logfile at: [0-9]{12} >-----\n$")))
        << vm.logText();
}

// Java writes UTF-8; JNI hands the native side modified UTF-8, whose two
// three-byte surrogate halves the log joins into one four-byte sequence.
TEST(JavaConsoleRedirect, CharactersOutsideTheBasicPlaneAreStandardUtf8) {
    RunningVM vm(BREWGATE_JAR);
    StdoutCapture capture;
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    JavaConsole(vm.env(), "out").println(u"A\U0001F600B \u00FCber \U00010348");
    capture.text();
    EXPECT_EQ(vm.logLines(), std::vector<std::string>{framed("A\xF0\x9F\x98\x80" "B \xC3\xBC" "ber \xF0\x90\x8D\x88")});
}

// The host's switch class throws from setOutToC. Start-up still succeeds (the
// call was made), makes no further JNI call while the exception is pending,
// so System.err stays Java's, and leaves the exception to the host. In the
// ".checkjni" run the VM would report a call made with the exception pending.
TEST(JavaConsoleRedirect, SwitchMethodThatThrowsAtStartUpLeavesItsExceptionPending) {
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    EXPECT_EQ(JVMHandler::setJavaStream('E', 'C'), 1);
    RunningVM vm(std::string(THROWING_SWITCH_JAR) + ";" + BREWGATE_JAR);
    JNIEnv* env = vm.env();
    // Only the exception functions are defined while it is pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::YES);
    EXPECT_EQ(messagesOf(vm.startOutput, "JVMHandler::callJavaSetStream"), redirected) << "setOutToC only";

    jclass stateError = env->FindClass("java/lang/IllegalStateException");
    EXPECT_TRUE(env->IsInstanceOf(thrown, stateError));
    jmethodID getMessage = env->GetMethodID(stateError, "getMessage", "()Ljava/lang/String;");
    auto message = static_cast<jstring>(env->CallObjectMethod(thrown, getMessage));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(java_side::javaText(env, message), "setOutToC scheitert");

    jclass switchClass = env->FindClass("de/ormelo/brewgate/SetStdOutToNative");
    jfieldID calls = env->GetStaticFieldID(switchClass, "calls", "I");
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(env->GetStaticIntField(switchClass, calls), 0) << "no other switch method ran";
}

// The ".checkjni" run sees what it is for: a Java call whose exception status
// nobody asked for before the next JNI call is reported, in the log.
TEST(JavaConsoleRedirect, JniCheckReportsLandInTheLog) {
    if (!java_side::jniCheckRequested())
        GTEST_SKIP() << "the check runs in the .checkjni entry";
    RunningVM vm(BREWGATE_JAR);
    JNIEnv* env = vm.env();
    jclass system = env->FindClass("java/lang/System");
    jmethodID gc = env->GetStaticMethodID(system, "gc", "()V");
    env->CallStaticVoidMethod(system, gc);
    env->DeleteLocalRef(env->FindClass("java/lang/String"));
    EXPECT_FALSE(env->ExceptionCheck());
    vm.end();
    std::vector<std::string> reports = jniCheckReports(vm.logText());
    ASSERT_FALSE(reports.empty()) << vm.logText();
    EXPECT_EQ(reports[0],
              "WARNING in native method: JNI call made without checking exceptions when required to from "
              "CallStaticVoidMethodV");
    vm.jniCheckReportsExpected = true;
}

}  // namespace

namespace {

// System.out and System.err each have a lock of their own in Java, so two
// Java threads can write into the log at the same moment. Every record must
// stay whole: no line of one inside a line of the other, no lone ">]".
TEST(JavaConsoleRedirect, TwoJavaThreadsWritingAtOnceLeaveEveryRecordWhole) {
    RunningVM vm(std::string(BREWGATE_JAR) + ";" + BRIDGE_TEST_JAR);
    const int lines = 5000;
    StdoutCapture capture;
    ASSERT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    ASSERT_EQ(JVMHandler::setJavaStream('E', 'C'), 1);
    JNIEnv* env = vm.env();
    jclass target = env->FindClass("de/ormelo/brewgate/test/BridgeTarget");
    ASSERT_NE(target, nullptr);
    jmethodID chorus = env->GetStaticMethodID(target, "chorus", "(I)V");
    ASSERT_NE(chorus, nullptr);
    env->CallStaticVoidMethod(target, chorus, lines);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(target);
    capture.text();
    vm.end();

    const std::regex record("^\\[printLn\t:<(out|err)-line-[0-9]+-x{200}>\\]$");
    std::vector<std::string> torn;
    int out = 0, err = 0;
    for (const std::string& line : linesOf(vm.logText())) {
        if (line.rfind(" -----< ", 0) == 0)
            continue;
        std::smatch parts;
        if (!std::regex_match(line, parts, record))
            torn.push_back(line.substr(0, 80));
        else
            ++(parts[1] == "out" ? out : err);
    }
    EXPECT_EQ(torn, std::vector<std::string>{});
    EXPECT_EQ(out, lines);
    EXPECT_EQ(err, lines);
}

// A redirection into the log works without an open log, but drops every
// line; start-up says so.
TEST(JavaConsoleRedirect, RedirectionWithoutAnOpenLogSaysItsLinesAreLost) {
    ScratchDir dir;
    JVMHandler::setClasspath(BREWGATE_JAR);
    EXPECT_EQ(JVMHandler::setJavaStream('O', 'C'), 1);
    StdoutCapture capture;
    {
        JVMHandler handler("ohne Log");
        JavaConsole(handler.env, "out").println("verloren");
    }
    std::string output = capture.text();
    EXPECT_EQ(messagesOf(output, "JVMHandler::callJavaSetStream"),
              (std::vector<std::string>{redirected[0], redirected[1],
                                        "No log is open: every line Java writes after setOutToC is lost"}));
    EXPECT_TRUE(dir.logFiles().empty());
    EXPECT_EQ(jniCheckReports(output), std::vector<std::string>{});
}

}  // namespace
