// The ways a host process ends inside the Java side: fatal start-up failures
// with their exit codes, construction after the VM has ended, and Java's own
// System.exit. Each scenario runs in a host program of its own (vm_host).

#include "JavaSideSupport.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using java_side::contains;
using java_side::linesOf;
using java_side::readFile;
using java_side::ScratchDir;
using java_side::traceLines;
using testing_support::runSession;

struct ExitCase {
    const char* scenario;
    int exitCode;  // as the parent sees it: the low 8 bits of exit()'s argument
    const char* function;
    const char* lastMessage;
};

class HostExit : public testing::TestWithParam<ExitCase> {};

TEST_P(HostExit, EndsWithItsCodeAfterItsTraceLine) {
    const ExitCase& c = GetParam();
    ScratchDir dir;
    auto session = runSession(VM_HOST, std::string(c.scenario) + "\n");
    EXPECT_EQ(session.exitCode, c.exitCode) << session.output;
    EXPECT_FALSE(contains(session.output, "host: survived"));
    std::vector<java_side::TraceLine> lines = traceLines(session.output);
    ASSERT_FALSE(lines.empty()) << session.output;
    EXPECT_EQ(lines.back().function, c.function);
    EXPECT_EQ(lines.back().message, c.lastMessage) << session.output;
}

const ExitCase exitCases[] = {
    {"no-native-class", 1, "JVMHandler::startJVM",
     "JVMHandler::startJVM:\tCan't find Java-Class <de/ormelo/brewgate/NativeOutputStream>"},
    {"create-fails", 1, "JVMHandler::startJVM", "..Fehler: Can't create Java VM !"},
    {"register-fails", 702 & 0xFF, "JVMHandler::startJVM",
     "! Can't register functions to redirect the Java OutputStream !"},
    {"deferred-without-switch-class", 1, "JVMHandler::callJavaSetStream",
     "JVMHandler::callJavaSetOutToC:\tCan't find Java-Class <de/ormelo/brewgate/SetStdOutToNative>"},
    {"deferred-without-switch-method", 2, "JVMHandler::callJavaSetStream",
     "JVMHandler::callJavaSetOutToC:\tCan't find static Method <setErrToC> with Signature <()V> in "
     "Java-Class <SetStdOutToNative>!"},
    {"after-end", 1, "JVMHandler::JVMHandler",
     "Eine neue initialisierung der Java VM kann nicht durchgefuehrt werden!"},
};

// CTest names each case by what this prints.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.scenario; }

INSTANTIATE_TEST_SUITE_P(Scenarios, HostExit, testing::ValuesIn(exitCases));

TEST(HostExit, SystemExitInJavaLeavesTheNoticeInTheLog) {
    ScratchDir dir;
    auto session = runSession(VM_HOST, "system-exit\n");
    EXPECT_EQ(session.exitCode, 3) << session.output;
    EXPECT_FALSE(contains(session.output, "host: survived"));
    std::vector<std::string> logs = dir.logFiles();
    ASSERT_EQ(logs.size(), 1u);
    std::vector<std::string> lines = linesOf(readFile(dir.path() / logs[0]));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 3], "[printLn\t:<vor exit>]");
    EXPECT_EQ(lines[lines.size() - 2], "[printLn\t:<ohne Zeilenende>]") << "flushed while Java ends";
    EXPECT_EQ(lines.back(), "[EXIT WARNUNG\t: Eine Java Methode beendet das Programm mit exit(3).]")
        << "the exit hook closes nothing: no end banner follows";
}

}  // namespace
