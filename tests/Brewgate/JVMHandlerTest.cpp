// JVMHandler with a real Java VM: start-up options, state, refused
// configuration, binding of further objects and threads, shutdown. Every
// TEST runs in a process of its own, since a process can create one VM only.

#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include "Configuration.h"
#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using java_side::contains;
using java_side::linesOf;
using java_side::messagesOf;
using java_side::optionTexts;
using java_side::readFile;
using java_side::ScratchDir;
using java_side::StdoutCapture;

// The jar path comes from the build. withJar puts it in place of "@JAR@" in the expected option
// texts, and useJar hands it to setClasspath.
const std::string jar = BREWGATE_JAR;

// What a print hook of the host's own received.
std::string ownHookText;
// Formats into a 1024-byte buffer and appends it to ownHookText. vsnprintf cuts longer text at
// 1023 characters but still returns the full length, so the hook reports the untruncated length.
// Only the OwnPrintHookOpensNoLog row installs it, and that row then looks for "[info][gc]" in
// what it collected.
jint JNICALL ownPrint(FILE*, const char* format, va_list args) {
    char buffer[1024];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    ownHookText += buffer;
    return length;
}

// Each row's configure runs the static setters before the handler is built. verboseAfter is the
// expected JVMHandler::verbose after start-up. logOpened says whether a Brewgate* file appears and
// whether the start output mentions "Dateiname:<Brewgate".
struct StartCase {
    const char* name;
    void (*configure)();
    // the option texts expected, "@JAR@" standing for the jar's path
    std::vector<std::string> options;
    std::string libraryPathLine;  // the library path trace message, if any
    int verboseAfter;
    bool logOpened;
};

// Takes the list by value, so startCases keeps its placeholders. Only the first "@JAR@" in each
// text is replaced; 5 is that marker's length. For example, classPath + ":extra/classes" becomes
// "-Djava.class.path=" followed by the jar path and ":extra/classes".
std::vector<std::string> withJar(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        std::string::size_type at = text.find("@JAR@");
        if (at != std::string::npos)
            text.replace(at, 5, jar);
    }
    return texts;
}

void useJar() { JVMHandler::setClasspath(jar.c_str()); }

const std::string classPath = "-Djava.class.path=@JAR@";
const std::string noCompiler = "-Djava.compiler=NONE";

// Expected options are listed in the order the start-up trace prints them, with index 0 always the
// class path option. -Djava.compiler=NONE is absent only where useJIT was called.
const StartCase startCases[] = {
    {"Defaults", [] {}, {"-Djava.class.path=.", noCompiler}, "", JVMHandler::NO, false},
    {"ResetClasspath", [] { JVMHandler::resetClasspath(); }, {"-Djava.class.path=./", noCompiler}, "",
     JVMHandler::NO, false},
    {"ClasspathList",
     [] {
         useJar();
         // The expected text shows the backslash turned into a slash and the entries joined with
         // ':'.
         JVMHandler::addToClasspath("extra\\classes");
     },
     {classPath + ":extra/classes", noCompiler}, "", JVMHandler::NO, false},
    {"LibraryPathList",
     [] {
         useJar();
         // The ';' separators are expected as ':'. A set library path also adds its own trace
         // line.
         JVMHandler::setNativeLibraryPath("/opt/a;/opt/b");
     },
     {classPath, noCompiler, "-Djava.library.path=/opt/a:/opt/b"},
     "Java Native Library Path = -Djava.library.path=/opt/a:/opt/b", JVMHandler::NO, false},
    {"LibraryPathAddedAlone",
     [] {
         useJar();
         // Adding to an empty library path yields that one entry with no leading separator.
         JVMHandler::addToNativeLibraryPath("/opt/a");
     },
     {classPath, noCompiler, "-Djava.library.path=/opt/a"}, "Java Native Library Path = -Djava.library.path=/opt/a",
     JVMHandler::NO, false},
    {"VerboseAll",
     [] {
         useJar();
         // Only rows that call setVerboseAll expect verbose to read YES after start-up.
         JVMHandler::setVerboseAll();
     },
     {classPath, noCompiler, "-verbose:gc", "-verbose:jni", "-verbose:class"}, "", JVMHandler::YES, false},
    {"VerboseClassAddGC",
     [] {
         useJar();
         JVMHandler::setVerboseClass();
         JVMHandler::addVerboseGC();
     },
     {classPath, noCompiler, "-verbose:gc", "-verbose:class"}, "", JVMHandler::NO, false},
    {"VerboseJNIAddGCAddClass",
     [] {
         useJar();
         // JNI is set first, yet the expected list puts -verbose:jni after gc and class.
         JVMHandler::setVerboseJNI();
         JVMHandler::addVerboseGC();
         JVMHandler::addVerboseClass();
     },
     {classPath, noCompiler, "-verbose:gc", "-verbose:class", "-verbose:jni"}, "", JVMHandler::NO, false},
    {"VerboseClassAddJNI",
     [] {
         useJar();
         JVMHandler::setVerboseClass();
         JVMHandler::addVerboseJNI();
     },
     {classPath, noCompiler, "-verbose:class", "-verbose:jni"}, "", JVMHandler::NO, false},
    {"VerboseGCAddJNI",
     [] {
         useJar();
         JVMHandler::setVerboseGC();
         JVMHandler::addVerboseJNI();
     },
     {classPath, noCompiler, "-verbose:gc", "-verbose:jni"}, "", JVMHandler::NO, false},
    {"BrewlogExitAndAbortHooksOpenNoLog",
     [] {
         useJar();
         // The hooks appear as the options "exit" and "abort". Brewlog's default hooks open no log
         // here.
         JVMHandler::setExitHook();
         JVMHandler::setAbortHook();
     },
     {classPath, noCompiler, "exit", "abort"}, "", JVMHandler::NO, false},
    {"BrewlogPrintHookOpensTheLog",
     [] {
         useJar();
         // Brewlog's own print hook opens a log file, and the gc lines from setVerboseGC then go
         // there.
         JVMHandler::setVfprintHook();
         JVMHandler::setVerboseGC();
     },
     {classPath, noCompiler, "-verbose:gc", "vfprintf"}, "", JVMHandler::NO, true},
    {"OwnPrintHookOpensNoLog",
     [] {
         useJar();
         // A host's own hook still yields the "vfprintf" option but opens no log file.
         JVMHandler::setVfprintHook(reinterpret_cast<void*>(&ownPrint));
         JVMHandler::setVerboseGC();
     },
     {classPath, noCompiler, "-verbose:gc", "vfprintf"}, "", JVMHandler::NO, false},
    {"JITAndHostOptions",
     [] {
         useJar();
         // addVMOption texts are expected after "exit", even though the first one is given before
         // setExitHook.
         JVMHandler::useJIT();
         JVMHandler::addVMOption("-Dbrewgate.probe=eins");
         JVMHandler::setExitHook();
         JVMHandler::addVMOption("-Xss2m");
     },
     {classPath, "exit", "-Dbrewgate.probe=eins", "-Xss2m"}, "", JVMHandler::NO, false},
    {"AllNineOptions",
     [] {
         useJar();
         JVMHandler::setVerboseAll();
         JVMHandler::setNativeLibraryPath("/opt/lib");
         JVMHandler::setVfprintHook();
         JVMHandler::setExitHook();
         JVMHandler::setAbortHook();
     },
     {classPath, noCompiler, "-verbose:gc", "-verbose:jni", "-verbose:class", "-Djava.library.path=/opt/lib",
      "vfprintf", "exit", "abort"},
     "Java Native Library Path = -Djava.library.path=/opt/lib", JVMHandler::YES, true},
};

class JVMHandlerStart : public testing::TestWithParam<StartCase> {};

TEST_P(JVMHandlerStart, BuildsTheOptionsStartsAndShutsDown) {
    const StartCase& c = GetParam();
    ScratchDir dir;
    // The class path "." finds the host Java classes in the working directory.
    fs::copy(BREWGATE_CLASSES_DIR, dir.path(), fs::copy_options::recursive);
    // Must run before the constructor, since constructing the first handler starts the VM with
    // whatever is configured at that moment.
    c.configure();
    EXPECT_FALSE(JVMHandler::vmExists());
    std::vector<std::string> options = withJar(c.options);

    StdoutCapture startCapture;
    // Built on the heap so that the destructor's output can be captured apart from the start-up
    // output.
    auto* handler = new JVMHandler("erster");
    std::string startOutput = startCapture.text();

    EXPECT_EQ(optionTexts(startOutput), options) << startOutput;
    // The first start-up message joins "Java ClassPath =" and the adjusted class path option with
    // no space between them.
    std::vector<std::string> expected = {"Java ClassPath =" + options[0]};
    if (!c.libraryPathLine.empty())
        expected.push_back(c.libraryPathLine);
    // One "OptionString[i]:<text>" message per option, indexed from 0 in list order.
    for (std::size_t i = 0; i < options.size(); ++i)
        expected.push_back("OptionString[" + std::to_string(i) + "]:<" + options[i] + ">");
    for (const char* message : {"Java Virtual Machine wird gestartet ...", "..fertig.",
                                "Methode cPrintLn der Klasse NativeOutputStream wird registriert...", "..fertig."})
        expected.push_back(message);
    EXPECT_EQ(messagesOf(startOutput, "JVMHandler::startJVM"), expected);
    EXPECT_TRUE(contains(startOutput, "..fertig.\n\n")) << "the registration's line carries its own line end";
    // A handler that starts the VM itself writes no constructor messages.
    EXPECT_TRUE(messagesOf(startOutput, "JVMHandler::JVMHandler").empty());

    EXPECT_EQ(JVMHandler::isStarted, JVMHandler::YES);
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::YES);
    EXPECT_TRUE(JVMHandler::vmExists());
    EXPECT_EQ(JVMHandler::handlerCount, 1);
    EXPECT_EQ(JVMHandler::printLnRegistered, JVMHandler::YES);
    EXPECT_EQ(JVMHandler::verbose, c.verboseAfter);
    EXPECT_EQ(JVMHandler::javaClassPath, options[0]) << "the adjusted text is kept";
    EXPECT_NE(JVMHandler::jvm, nullptr);
    EXPECT_NE(handler->env, nullptr);
    EXPECT_EQ(handler->ownsVM, JVMHandler::YES);
    EXPECT_EQ(handler->attachedHere, JVMHandler::NO);
    EXPECT_EQ(handler->handlerName, "erster");

    std::vector<std::string> logs = dir.logFiles();
    EXPECT_EQ(logs.size(), c.logOpened ? 1u : 0u);
    EXPECT_EQ(contains(startOutput, "Dateiname:<Brewgate"), c.logOpened);

    StdoutCapture endCapture;
    delete handler;
    std::string endOutput = endCapture.text();
    // The destructor writes an empty message, then " ..fertig.".
    EXPECT_EQ(messagesOf(endOutput, "JVMHandler::~JVMHandler"),
              (std::vector<std::string>{"", " ..fertig."}));
    EXPECT_TRUE(contains(endOutput, "\nJava VM wird beendet, warte bis alle Java Prozesse beendet sind...\n"));
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
    EXPECT_FALSE(JVMHandler::vmExists()) << "no local reference is deleted into an ended VM";
    // isStarted stays YES after the end, because a process can create only one VM.
    EXPECT_EQ(JVMHandler::isStarted, JVMHandler::YES);
    EXPECT_EQ(JVMHandler::handlerCount, 0);
    // Shutdown leaves Brewlog's Java message file pointer null.
    EXPECT_EQ(Brewlog::javaMsgFile, nullptr);

    // The size check keeps logs[0] from being read when the expected log is missing.
    if (c.logOpened && logs.size() == 1) {
        std::string log = readFile(dir.path() / logs[0]);
        EXPECT_TRUE(contains(log, "[info][gc]")) << "the VM's output reaches the log:\n" << log;
        // The log must end with the closing line, stamped with exactly 12 digits.
        EXPECT_TRUE(std::regex_search(log, std::regex("\n -----< End of Logfile at: [0-9]{12} >-----\n$")))
            << log;
    }
    if (std::string(c.name) == "OwnPrintHookOpensNoLog") {
        EXPECT_TRUE(contains(ownHookText, "[info][gc]")) << ownHookText;
    }
}

// CTest names each case by what this prints.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

// Each row becomes one test, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(Options, JVMHandlerStart, testing::ValuesIn(startCases));

// What vmExists() said when the VM first reported NativeOutputStream loaded:
// start-up looks that class up after JNI_CreateJavaVM has returned, to
// register cPrintLn. -1: no such report.
int vmExistsAtOutputClassLoad = -1;
// Records vmExists() only at the first output line that names the class; later lines leave the
// value alone. Class-load lines reach this hook because the test sets verbose class output.
jint JNICALL noteVMExistsAtOutputClassLoad(FILE*, const char* format, va_list args) {
    char buffer[1024];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (vmExistsAtOutputClassLoad == -1 && std::strstr(buffer, "de.ormelo.brewgate.NativeOutputStream") != nullptr)
        vmExistsAtOutputClassLoad = JVMHandler::vmExists();
    return length;
}

// Start-up holds its own local references (the class it registers cPrintLn
// on) in brewgate::LocalRef, which deletes one only while vmExists() is true:
// true before the object is complete, not only once it is.
TEST(JVMHandlerStartUp, TheVMExistsOnceCreatedWhileStartUpGoesOn) {
    ScratchDir dir;
    useJar();
    // Verbose class output makes the VM report each loaded class through the hook below.
    JVMHandler::setVerboseClass();
    JVMHandler::setVfprintHook(reinterpret_cast<void*>(&noteVMExistsAtOutputClassLoad));
    {
        StdoutCapture quiet;
        // Builds and ends a handler in one step, inside a capture that only silences the output.
        delete new JVMHandler("erster");
    }
    EXPECT_EQ(vmExistsAtOutputClassLoad, 1) << "-1: the VM never reported the class loaded";
}

TEST(JVMHandlerRunning, ConfigurationIsRefusedWhileRunningAndAfterTheEnd) {
    ScratchDir dir;
    useJar();
    // A configuration set before start, so the running VM has been built from it.
    JVMHandler::setVerboseGC();
    auto* handler = new JVMHandler("erster");
    {
        SCOPED_TRACE("running");
        // SCOPED_TRACE labels any failure from this call as happening while the VM runs, apart
        // from the identical check after the end.
        java_side::expectEveryConfigurationRefused();
    }
    {
        StdoutCapture quiet;
        delete handler;
    }
    // ASSERT stops the test here if the VM still runs, since the next check would otherwise test
    // the running state again.
    ASSERT_EQ(JVMHandler::isRunning, JVMHandler::NO);
    SCOPED_TRACE("ended");
    java_side::expectEveryConfigurationRefused();
}

TEST(JVMHandlerRunning, SecondObjectOnTheStartingThreadNeitherAttachesNorDetaches) {
    ScratchDir dir;
    useJar();
    // Stays active for the whole test. The inner capture saves the descriptor that points into
    // this one's file, so ending the inner capture returns output here.
    StdoutCapture quiet;
    auto* first = new JVMHandler("erster");
    std::string output;
    {
        StdoutCapture capture;
        auto* second = new JVMHandler("zweiter");
        EXPECT_EQ(second->ownsVM, JVMHandler::NO);
        EXPECT_EQ(second->attachedHere, JVMHandler::NO);
        // On the same thread the second handler reuses the first one's environment, neither owning
        // the VM nor attaching.
        EXPECT_EQ(second->env, first->env);
        EXPECT_EQ(JVMHandler::handlerCount, 2);
        delete second;
        output = capture.text();
    }
    EXPECT_EQ(messagesOf(output, "JVMHandler::JVMHandler"),
              std::vector<std::string>{"Env-Pointer OK. Object is already attached to Java VM."});
    // The one already-attached message is the second handler's whole output. Its destructor writes
    // nothing.
    EXPECT_EQ(linesOf(output).size(), 1u) << output;
    EXPECT_EQ(JVMHandler::handlerCount, 1);
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::YES);
    JNIEnv* env = nullptr;
    // Deleting the second handler must not detach the thread the first one still uses.
    EXPECT_EQ(JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion), JNI_OK)
        << "the starting thread stays attached";
    EXPECT_EQ(env, first->env);
    EXPECT_NE(env->FindClass("java/lang/String"), nullptr);
    delete first;
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
}

TEST(JVMHandlerRunning, ThreadOfItsOwnAttachesAndIsDetachedByTheDestructor) {
    ScratchDir dir;
    useJar();
    // Not captured, so its start-up trace goes to the real standard output.
    auto* first = new JVMHandler("erster");

    std::string output;
    int attachedHere = -1;
    bool javaReachable = false;
    int countInside = -1;
    jint whileBound = -1;
    jint afterwards = -1;
    {
        StdoutCapture capture;
        std::thread worker([&] {
            {
                // Scoped so that its destructor runs before the worker's second GetEnv.
                JVMHandler own("arbeiter");
                attachedHere = own.attachedHere;
                countInside = JVMHandler::handlerCount;
                javaReachable = own.env != nullptr && own.env->FindClass("java/lang/Thread") != nullptr;
                JNIEnv* env = nullptr;
                whileBound = JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion);
            }
            JNIEnv* env = nullptr;
            afterwards = JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion);
        });
        worker.join();
        output = capture.text();
    }
    // The worker's constructor finds no environment, attaches the thread, and then reports it as
    // attached.
    EXPECT_EQ(messagesOf(output, "JVMHandler::JVMHandler"),
              (std::vector<std::string>{" Object (Thread) is not attached to Java VM!",
                                        "Object is now attached as Thread.",
                                        "Object is already attached to Java VM."}));
    EXPECT_TRUE(messagesOf(output, "JVMHandler::~JVMHandler").empty()) << "detached without a complaint";
    EXPECT_EQ(attachedHere, JVMHandler::YES);
    EXPECT_EQ(countInside, 2);
    EXPECT_TRUE(javaReachable);
    EXPECT_EQ(whileBound, JNI_OK);
    // JNI_EDETACHED after the scope shows that the destructor detached the worker thread.
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    EXPECT_EQ(JVMHandler::handlerCount, 1);

    StdoutCapture quiet;
    delete first;  // returns: the worker no longer holds the VM up
    EXPECT_EQ(JVMHandler::isRunning, JVMHandler::NO);
}

}  // namespace
