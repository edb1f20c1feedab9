// bridge_demo: the Java call bridge in one short program.
//
// It starts a Java VM in this process, sends Java's System.out into a log
// file, calls static methods of the JDK and instance methods of a class of
// its own with both argument forms (Java-typed letters are passed on as
// they are; native letters such as Ng are converted by the bridge first),
// registers a native function that its Java class then calls back, and
// shuts down. The trace lines on standard output are the bridge's own
// diagnostics; the demo's lines start with "==>".

#include <brewgate/Brewgate.h>
#include <brewgate/Brewlog.h>
#include <brewgate/JVMHandler.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const logName = "bridge_demo.log";
const char* const greeterClass = "de/ormelo/brewgate/demo/Greeter";

// The jars: beside an installed program in ../share/brewgate, otherwise
// where the build put them.
std::string jarPath(const char* fileName, const char* builtPath) {
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) {
        fs::path installed = fs::path(self).parent_path().parent_path() / "share" / "brewgate" / fileName;
        if (fs::exists(installed))
            return installed.string();
    }
    return builtPath;
}

int failures = 0;

// One line per call: what was called, its result, and the status if it
// failed. The status is taken by reference: it is read only after the call
// in the same argument list has set it.
template <typename Result>
void show(const std::string& call, const Result& result, const int& status) {
    std::cout << "==> " << call << " = " << result;
    if (status != 0) {
        std::cout << "   (status " << status << ")";
        ++failures;
    }
    std::cout << std::endl;
}

// The native function that Java's Greeter.hostSquare calls: JNI's form for a
// static native method.
jint JNICALL hostSquare(JNIEnv*, jclass, jint value) { return value * value; }

int linesJavaWrote(const std::string& logFile) {
    std::ifstream log(logFile);
    int count = 0;
    for (std::string line; std::getline(log, line);)
        if (line.rfind("[printLn", 0) == 0)
            ++count;
    return count;
}

}  // namespace

int main() {
    // 1. Configure before the first bridge object: class path, a log opened
    //    by the host under its own name, the VM's diagnostics (print hook)
    //    and System.out both into it.
    JVMHandler::setClasspath(jarPath("brewgate.jar", BREWGATE_JAR).c_str());
    JVMHandler::addToClasspath(jarPath("bridge_demo.jar", DEMO_JAR).c_str());
    int status = 0;
    Brewlog::openTmpFile(status, logName);
    // A log that cannot be created (a folder we may not write) leaves the
    // log closed: Java's lines are then dropped, and the end says so.
    const bool logOpened = Brewlog::javaMsgFile != nullptr;
    JVMHandler::setVfprintHook();
    JVMHandler::setJavaStream('O', 'C');

    // 2. The first object starts the VM and must be destroyed last.
    Brewgate* statics = new Brewgate();

    // 3. Static calls. The letters describe the parameters; wrapped in
    //    BREWGATE_LETTERS the compiler checks each argument against its
    //    letter. "II": two Java ints, passed on as they are (list form).
    show("Math.max(3, 7)", statics->callStaticI(status, "java/lang/Math", "max", BREWGATE_LETTERS("II"), 3, 7), status);
    // What the checked form wraps: the plain call with the letters as text.
    show("Math.min(3, 7)", statics->callStaticI(status, "java/lang/Math", "min", "II", 3, 7), status);
    // "Ng": a native string, converted to a Java String first (array form).
    show("Integer.parseInt(\"1234\")",
         statics->callStaticI(status, "java/lang/Integer", "parseInt", BREWGATE_LETTERS("Ng"), "1234"), status);
    // G: a String result, a local reference the handle deletes.
    brewgate::LocalRef<jstring> text =
        brewgate::localRef(*statics, statics->callStaticG(status, "java/lang/String", "valueOf", BREWGATE_LETTERS("D"), 2.5));
    brewgate::NativeString native(statics->getNativeString(status, text.get()));
    show("String.valueOf(2.5)", native ? native.get() : "(null)", status);
    // Ng: a String result as a native copy, released by its handle.
    brewgate::NativeString yes(
        statics->callStaticNg(status, "java/lang/String", "valueOf", BREWGATE_LETTERS("Z"), true));
    show("String.valueOf(true)", yes ? yes.get() : "(null)", status);
    // L: Java's long; the checked form passes any integer as a jlong.
    show("Math.abs(-5000000000L)",
         statics->callStaticL(status, "java/lang/Math", "abs", BREWGATE_LETTERS("L"), -5000000000L), status);
    // "Nal": a count and native long elements, which become a Java int[].
    const long values[] = {3, 1, 2};
    brewgate::NativeString array(
        statics->callStaticNg(status, "java/util/Arrays", "toString", BREWGATE_LETTERS("Nal"), 3, values));
    show("Arrays.toString(new int[] {3, 1, 2})", array ? array.get() : "(null)", status);

    // 4. Native registration: Greeter declares hostSquare native; bind it.
    //    The checked form: the compiler checks hostSquare against the form
    //    JNI calls for the letters (JNIEnv*, jclass, jint; returning jint).
    status = statics->registerFunction(greeterClass, "hostSquare", BREWGATE_LETTERS("I"), BREWGATE_LETTERS("I"),
                                       &hostSquare);
    show("registerFunction(Greeter.hostSquare)", "done", status);

    {
        // 5. An instance of our own class, built by its constructor (String).
        Brewgate greeter(greeterClass, BREWGATE_LETTERS("Ng"), "Brewgate");
        brewgate::NativeString greeting(greeter.callObjectNg(status, "greet", BREWGATE_LETTERS("Ng"), "the demo"));
        show("greeter.greet(\"the demo\")", greeting ? greeting.get() : "(null)", status);
        show("greeter.greetings()", greeter.callObjectI(status, "greetings", BREWGATE_LETTERS("")), status);
        // Java calls the host's function back.
        show("greeter.squareThroughHost(12)", greeter.callObjectI(status, "squareThroughHost", BREWGATE_LETTERS("I"), 12),
             status);
    }

    // 6. Shut down: destroys the VM, which flushes Java's streams, and
    //    closes the log.
    text.reset(nullptr);  // references first: they belong to the VM
    delete statics;
    const std::string logFile = fs::absolute(logName).string();
    if (logOpened) {
        std::cout << "==> The log " << logFile << " holds " << linesJavaWrote(logFile) << " lines that Java wrote."
                  << std::endl;
    } else {
        std::cout << "==> The log " << logFile << " could not be written: Java's lines were dropped"
                  << " (run the demo in a folder you may write)." << std::endl;
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
