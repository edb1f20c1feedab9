#include <brewgate/JVMHandler.h>

#include <atomic>
#include <cctype>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include <brewgate/BrewgateHandles.h>
#include <brewgate/Brewlog.h>
#include "BridgeInternals.h"
#include "Statuses.h"
#include "ThreadAttachment.h"
#include "TraceLine.h"
#include "fundak.h"

int JVMHandler::isStarted = JVMHandler::NO;
int JVMHandler::isRunning = JVMHandler::NO;
int JVMHandler::vmCreated = JVMHandler::NO;
int JVMHandler::handlerCount = 0;
int JVMHandler::JavaVersion = JNI_VERSION_1_4;
std::string JVMHandler::javaClassPath = "-Djava.class.path=.";
std::string JVMHandler::nativeLibraryPath;
int JVMHandler::verbose = JVMHandler::NO;
void* JVMHandler::vfprtHook = nullptr;
void* JVMHandler::exitHook = nullptr;
void* JVMHandler::abortHook = nullptr;
int JVMHandler::printLnRegistered = JVMHandler::NO;
int JVMHandler::atInitSetJavaOutToC = JVMHandler::NO;
int JVMHandler::atInitSetJavaErrToC = JVMHandler::NO;
JavaVM* JVMHandler::jvm = nullptr;
int JVMHandler::interpretedOnly = JVMHandler::YES;
std::vector<std::string> JVMHandler::hostVMOptions;

namespace brewgate {

// What the library knows of one native thread that made objects. The
// objects keep it (so its address, unlike a thread id, is never another
// thread's while they live) and so does the thread itself, until it ends.
struct ThreadAttachment {
    std::thread::id id = std::this_thread::get_id();
    // The objects made on this thread that hold its attachment; counted down
    // wherever they are destroyed.
    std::atomic<int> objectsHolding{0};
    // Only the thread itself attaches and detaches, so only it reads these.
    bool attachedByUs = false;  // an object of ours attached it, and it is still attached
    bool startedVM = false;     // JNI_CreateJavaVM attached it
    // The typed layer attached it: typed references may be used on it at any
    // time, so no object's destruction detaches it; only its end does.
    bool heldUntilEnd = false;
    std::atomic<bool> ended{false};
};

namespace {

// The env of a thread that stays attached as long as the VM runs or the
// thread lives: the one that started the VM, or one the typed layer attached
// (detached only at its end). Null for any other thread, whose env is asked
// for on every use: an object of ours, or the host, may detach it.
// Initial-exec: read on every typed call, it is one load from the thread's
// block instead of a call to __tls_get_addr (a pointer's room in the static
// TLS block is there even when the library is loaded with dlopen).
thread_local JNIEnv* heldEnv __attribute__((tls_model("initial-exec"))) = nullptr;

// The process's first thread ends with the process: exit() runs its
// thread-local destructors, and there is nothing to detach then.
bool isMainThread() { return static_cast<pid_t>(syscall(SYS_gettid)) == getpid(); }

// Detaches its thread when the thread ends, if an object of ours attached
// it or it started the VM: an attached thread that is gone keeps the VM's
// end (DestroyJavaVM) waiting forever. Its objects that remain refuse from
// then on (ended) and release their references wherever they are destroyed.
// (C++ thread-local destructors run before the VM's own thread-specific
// data is torn down, so DetachCurrentThread still finds the thread.)
class ThreadEndGuard {
public:
    ~ThreadEndGuard() {
        const bool attached = record->attachedByUs || record->startedVM;
        if (attached && JVMHandler::isRunning == JVMHandler::YES && !isMainThread() &&
            JVMHandler::jvm->DetachCurrentThread() != 0)
            TRACE_LINE("JVMHandler::~JVMHandler", "A thread that ended could not be detached from the Java VM");
        record->attachedByUs = false;
        heldEnv = nullptr;
        record->ended.store(true, std::memory_order_release);
    }
    const std::shared_ptr<ThreadAttachment> record = std::make_shared<ThreadAttachment>();
};

}  // namespace

// The calling thread's record, made (with its guard) on first use.
std::shared_ptr<ThreadAttachment> thisThreadsAttachment() {
    thread_local ThreadEndGuard guard;
    return guard.record;
}

JNIEnv* envAttachedUntilThreadEnd() {
    if (heldEnv != nullptr)
        return heldEnv;
    JNIEnv* env = nullptr;
    if (JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion) == JNI_OK) {
        const std::shared_ptr<ThreadAttachment> record = thisThreadsAttachment();
        if (record->startedVM || record->heldUntilEnd)
            heldEnv = env;
        return env;
    }
    // The record (and its guard) first: the guard is what detaches the
    // thread at its end, so it must exist before the thread is attached.
    const std::shared_ptr<ThreadAttachment> record = thisThreadsAttachment();
    if (JVMHandler::jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    record->attachedByUs = true;
    record->heldUntilEnd = true;
    heldEnv = env;
    return env;
}

namespace {

// Set by the typed layer on its first use, on any thread.
std::atomic<void (*)(JNIEnv*)> vmEndHook{nullptr};

// Runs the hook on the thread about to destroy the VM (it is attached: it
// started the VM).
void runVMEndHook() {
    JNIEnv* env = nullptr;
    void (*hook)(JNIEnv*) = vmEndHook.load();
    if (hook != nullptr && JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion) == JNI_OK)
        hook(env);
}

}  // namespace

void setVMEndHook(void (*hook)(JNIEnv* env)) { vmEndHook = hook; }

}  // namespace brewgate

namespace {

using brewgate::LocalRef;
using brewgate::logOk;
using brewgate::startUpOk;
using brewgate::streamOk;
using brewgate::statusPrintLnRefused;
using brewgate::statusStreamNotReady;
using brewgate::statusStreamRefused;
using brewgate::statusSwitchNotFound;
using brewgate::statusStartUpFailed;

const char* const nativeOutputStreamClass = "de/ormelo/brewgate/NativeOutputStream";
const char* const setStdOutToNativeClass = "de/ormelo/brewgate/SetStdOutToNative";
const char* const classPathPrefix = "-Djava.class.path=";
const char* const libraryPathPrefix = "-Djava.library.path=";

// resetClasspath's first refusal line lacks the trailing blank of all the others.
enum class RefusalText { WithBlank, WithoutBlank };

// The refusal of every configuration operation once the VM is starting.
bool refused(const char* function, int line, RefusalText text = RefusalText::WithBlank) {
    if (JVMHandler::isStarted == JVMHandler::NO)
        return false;
    TRACE_AT(function, line,
             text == RefusalText::WithBlank ? "Es koennen keine Startvariablen geaendert werden, "
                                            : "Es koennen keine Startvariablen geaendert werden,");
    TRACE_AT(function, line, "da die Java VM schon gestartet wurde!");
    return true;
}

template <typename Change>
int configure(const char* function, int line, Change change) {
    if (refused(function, line))
        return 0;
    change();
    return 1;
}

// What GetEnv's failures mean, as the constructor and setJavaStream report them.
void traceEnvFailure(const char* function, int line, jint result) {
    if (result == JNI_EVERSION)
        TRACE_AT(function, line, " Java Version Error!");
    else if (result == JNI_EDETACHED)
        TRACE_AT(function, line, " Object (Thread) is not attached to Java VM!");
}

// The redirection failure lines that tell the host the VM side is not ready.
void traceNotReady(int line) {
    const char* function = "JVMHandler::callJavaSetStream";
    TRACE_AT(function, line, "...FEHLER!");
    TRACE_AT(function, line, "JVMHandler::callJavaSetOutToC:\tDie Java Virtual Machine ist noch nicht gestartet!");
    TRACE_AT(function, line,
             "JVMHandler::callJavaSetOutToC:\tOder die Registrierung der C-Funktionen fuer dises "
             "Feature ist Fehlgeschlagen!");
}

// adjustOptionText works in place on a writable copy; its result may be that
// copy or a text of its own, which is not ours to free.
std::string adjusted(const std::string& optionText) {
    std::string buffer = optionText;
    const char* result = adjustOptionText(buffer.data());
    return result != nullptr ? std::string(result) : optionText;
}

bool endsWith(const std::string& text, const char* tail) {
    const std::size_t length = std::char_traits<char>::length(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// "dir/*", or "*" alone: the jars of a folder.
bool isFolderWildcard(const std::string& entry) { return entry == "*" || endsWith(entry, "/*"); }

// The jars directly in folder ("" for the current one, else ending in "/"),
// each as folder + name, in name order: every file whose name ends in ".jar"
// or ".JAR" and is more than that. A folder that cannot be read has none.
std::vector<std::string> jarsIn(const std::string& folder) {
    std::vector<std::string> jars;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() > 4 && (endsWith(name, ".jar") || endsWith(name, ".JAR")) && !it->is_directory(typeError))
            jars.push_back(folder + name);
    }
    std::sort(jars.begin(), jars.end());
    return jars;
}

// A class path entry "dir/*" (or "*" alone) stands for the jars in dir, as
// the java launcher reads it, here in name order. A folder without jars, or
// one that cannot be read, gives no entry at all. Any other entry stays as
// it is. The VM itself does not expand such an entry: it would look for a
// file named "*".
std::string expandedClassPath(const std::string& optionText) {
    const std::size_t prefixLength = std::char_traits<char>::length(classPathPrefix);
    if (optionText.compare(0, prefixLength, classPathPrefix) != 0)
        return optionText;
    const std::string path = optionText.substr(prefixLength);
    std::vector<std::string> entries;
    for (std::string::size_type from = 0;;) {
        const std::string::size_type to = path.find(':', from);
        const std::string entry = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
        if (isFolderWildcard(entry)) {
            const std::vector<std::string> jars = jarsIn(entry.substr(0, entry.size() - 1));
            entries.insert(entries.end(), jars.begin(), jars.end());
        } else {
            entries.push_back(entry);
        }
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    std::string result = classPathPrefix;
    for (std::size_t at = 0; at < entries.size(); ++at)
        result += (at == 0 ? "" : ":") + entries[at];
    return result;
}

struct Option {
    std::string text;
    void* extraInfo;
};

// The -verbose options in the order gc, class, jni; each code found is taken
// out of verbose. The codes are read greedily, except that CLASS + JNI (5)
// would read as GC with a rest of 1, so that sum is recognised as such.
void appendVerboseOptions(std::vector<Option>& options, int& verbose) {
    if (verbose == JVMHandler::NO)
        return;
    if (verbose == JVMHandler::YES) {
        options.push_back({"-verbose:gc", nullptr});
        options.push_back({"-verbose:jni", nullptr});
        options.push_back({"-verbose:class", nullptr});
        return;
    }
    if (verbose >= JVMHandler::GC && verbose != JVMHandler::CLASS + JVMHandler::JNI) {
        options.push_back({"-verbose:gc", nullptr});
        verbose -= JVMHandler::GC;
    }
    if (verbose >= JVMHandler::CLASS) {
        options.push_back({"-verbose:class", nullptr});
        verbose -= JVMHandler::CLASS;
    }
    if (verbose >= JVMHandler::JNI) {
        options.push_back({"-verbose:jni", nullptr});
        verbose -= JVMHandler::JNI;
    }
}

void* brewlogPrintHook() { return reinterpret_cast<void*>(&Brewlog::jvm_vfprint); }

void registerPrintLn(JNIEnv* env, int& status) {
    LocalRef<jclass> outputClass(env, env->FindClass(nativeOutputStreamClass));
    if (!outputClass) {
        TRACE_LINE("JVMHandler::startJVM", "JVMHandler::startJVM:\tCan't find Java-Class <",
                   nativeOutputStreamClass, ">");
        status = statusStartUpFailed;
        return;
    }
    TRACE_LINE("JVMHandler::startJVM", "Methode cPrintLn der Klasse NativeOutputStream wird registriert...");
    JNINativeMethod printLn{const_cast<char*>("cPrintLn"), const_cast<char*>("(Ljava/lang/String;)I"),
                            reinterpret_cast<void*>(&Java_NativeOutputStream_cPrintLn)};
    if (env->RegisterNatives(outputClass.get(), &printLn, 1) == JNI_OK) {
        JVMHandler::printLnRegistered = JVMHandler::YES;
        TRACE_LINE("JVMHandler::startJVM", "..fertig.\n");
    } else {
        TRACE_LINE("JVMHandler::startJVM", "! Can't register functions to redirect the Java OutputStream !");
        status = statusPrintLnRefused;
    }
}

// Binds the constructing thread to the running VM, attaching it if needed.
void bindCallingThread(JNIEnv*& env, int& attachedHere, brewgate::ThreadAttachment& thread) {
    const char* function = "JVMHandler::JVMHandler";
    jint result = JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion);
    if (result == JNI_OK)
        TRACE_LINE(function, "Env-Pointer OK. Object is already attached to Java VM.");
    else
        traceEnvFailure(function, __LINE__, result);
    if (result != JNI_OK)
        env = nullptr;
    if (env != nullptr) {
        // Attached by an object of ours: this one shares the attachment.
        if (thread.attachedByUs) {
            attachedHere = JVMHandler::YES;
            thread.objectsHolding.fetch_add(1);
        }
        return;
    }
    attachedHere = JVMHandler::YES;
    thread.objectsHolding.fetch_add(1);
    TRACE_LINE(function, "Object is now attached as Thread.");
    if (JVMHandler::jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
        TRACE_LINE(function, "Thread : attach failed");
        std::exit(brewgate::statusStartUpFailed);
    }
    thread.attachedByUs = true;
    TRACE_LINE(function, "Object is already attached to Java VM.");
}

// Before the VM runs a request is only recorded; start-up carries out the
// 'C' requests. System.err has a flag of its own, and a 'J' request withdraws
// an earlier 'C' one for its stream. Every other request, letters outside the
// table included, asks for System.out into the log, as ('O', 'C') does.
void recordDeferred(char stream, char target) {
    int upperStream = std::toupper(static_cast<unsigned char>(stream));
    int upperTarget = std::toupper(static_cast<unsigned char>(target));
    if (upperTarget == 'J') {
        if (upperStream == 'O')
            JVMHandler::atInitSetJavaOutToC = JVMHandler::NO;
        else if (upperStream == 'E')
            JVMHandler::atInitSetJavaErrToC = JVMHandler::NO;
        return;
    }
    if (upperStream == 'E') {
        if (upperTarget == 'C')
            JVMHandler::atInitSetJavaErrToC = JVMHandler::YES;
        return;
    }
    JVMHandler::atInitSetJavaOutToC = JVMHandler::YES;
}

// Whether setJavaStream reports a failed GetEnv (only its two-letter form does).
enum class EnvReport { Traced, Silent };

int requestStream(char stream, char target, EnvReport report) {
    if (JVMHandler::isRunning != JVMHandler::YES) {
        recordDeferred(stream, target);
        return 1;
    }
    JNIEnv* env = nullptr;
    jint result = JVMHandler::jvm->GetEnv(reinterpret_cast<void**>(&env), JVMHandler::JavaVersion);
    if (result != JNI_OK) {
        if (report == EnvReport::Traced)
            traceEnvFailure("JVMHandler::setJavaStream", __LINE__, result);
        return 0;
    }
    int status = streamOk;
    JVMHandler::callJavaSetStream(env, status, stream, target);
    return status == streamOk ? 1 : 0;
}

// DestroyJavaVM waits until the calling thread is the VM's last non-daemon
// thread. The thread that started the VM stays attached until it ends, so
// called on any other thread while that one lives, it would wait for a
// thread that may well be waiting for this one.
void endVM(const brewgate::ThreadAttachment& starter, bool onStartingThread, int& vmCreated) {
    using JVM = JVMHandler;
    if (!onStartingThread && !starter.ended.load(std::memory_order_acquire)) {
        TRACE_LINE("JVMHandler::~JVMHandler",
                   "The Java VM is left running to the process's end: destroyed on a thread other than the one "
                   "that started it, which is still attached (DestroyJavaVM would wait for it)");
        return;
    }
    TRACE_LINE("JVMHandler::~JVMHandler", "\nJava VM wird beendet, warte bis alle Java Prozesse beendet sind...");
    brewgate::runVMEndHook();
    if (JVM::jvm->DestroyJavaVM() == JNI_OK) {
        vmCreated = JVM::NO;
        JVM::isRunning = JVM::NO;
        TRACE_LINE("JVMHandler::~JVMHandler", " ..fertig.");
    } else {
        TRACE_LINE("JVMHandler::~JVMHandler", "..FEHLER beim beenden der Java VM!");
    }
    int status = logOk;
    Brewlog::closeTmpFile(status);
}

}  // namespace

JVMHandler::JVMHandler(const char* name)
    : env(nullptr), ownsVM(NO), attachedHere(NO), handlerName(name != nullptr ? name : ""),
      thread_(brewgate::thisThreadsAttachment()) {
    int status = startUpOk;
    if (isRunning == NO && isStarted == NO) {
        isStarted = YES;
        ownsVM = YES;
        thread_->startedVM = true;
        startJVM(status);
        if (status != startUpOk)
            std::exit(status);
        isRunning = YES;
    } else if (isRunning == NO) {
        TRACE_LINE("JVMHandler::JVMHandler", "Eine neue initialisierung der Java VM kann nicht durchgefuehrt werden!");
        std::exit(statusStartUpFailed);
    } else {
        bindCallingThread(env, attachedHere, *thread_);
    }
    ++handlerCount;
}

JVMHandler::~JVMHandler() {
    --handlerCount;
    if (ownsVM == YES) {
        endVM(*thread_, onOwnThread(), vmCreated);
        if (isRunning == NO)
            handlerName.clear();
        return;
    }
    // Once the VM is destroyed its threads are gone with it, and the jvm
    // pointer must not be used any more. Only the thread itself can detach
    // it: destroyed elsewhere, this object only gives up its share, and its
    // thread stays attached until its last object goes there or it ends.
    if (attachedHere == YES && isRunning == YES && thread_->objectsHolding.fetch_sub(1) == 1 && onOwnThread() &&
        !thread_->heldUntilEnd) {
        thread_->attachedByUs = false;
        if (jvm->DetachCurrentThread() != 0)
            TRACE_LINE("JVMHandler::~JVMHandler",
                       "!! FEHLER Beim Abmelden des Objects hat die Funktion DetachCurrentThread() ein Fehler gemeldet !!");
    }
    env = nullptr;
    handlerName.clear();
}

bool JVMHandler::onOwnThread() const {
    return thread_->id == std::this_thread::get_id() && !thread_->ended.load(std::memory_order_acquire);
}

bool JVMHandler::ownThreadEnded() const { return thread_->ended.load(std::memory_order_acquire); }

void JVMHandler::startJVM(int& status) {
    const char* function = "JVMHandler::startJVM";
    javaClassPath = expandedClassPath(adjusted(javaClassPath));
    TRACE_LINE(function, "Java ClassPath =", javaClassPath);

    std::vector<Option> options{{javaClassPath, nullptr}};
    if (interpretedOnly != NO)
        options.push_back({"-Djava.compiler=NONE", nullptr});
    appendVerboseOptions(options, verbose);
    if (!nativeLibraryPath.empty()) {
        nativeLibraryPath = adjusted(nativeLibraryPath);
        TRACE_LINE(function, "Java Native Library Path = ", nativeLibraryPath);
        options.push_back({nativeLibraryPath, nullptr});
    }
    if (vfprtHook != nullptr) {
        if (vfprtHook == brewlogPrintHook()) {
            int logStatus = logOk;
            Brewlog::openTmpFile(logStatus);
        }
        options.push_back({"vfprintf", vfprtHook});
    }
    if (exitHook != nullptr)
        options.push_back({"exit", exitHook});
    if (abortHook != nullptr)
        options.push_back({"abort", abortHook});
    for (const std::string& option : hostVMOptions)
        options.push_back({option, nullptr});

    std::vector<JavaVMOption> vmOptions(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        vmOptions[i].optionString = &options[i].text[0];
        vmOptions[i].extraInfo = options[i].extraInfo;
        TRACE_LINE(function, "OptionString[", i, "]:<", options[i].text, ">");
    }
    JavaVMInitArgs args{};
    args.version = JavaVersion;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    TRACE_LINE(function, "Java Virtual Machine wird gestartet ...");
    if (JNI_CreateJavaVM(&jvm, reinterpret_cast<void**>(&env), &args) < 0) {
        status = statusStartUpFailed;
        TRACE_LINE(function, "..Fehler: Can't create Java VM !");
        return;
    }
    vmCreated = YES;
    TRACE_LINE(function, "..fertig.");

    registerPrintLn(env, status);
    if (atInitSetJavaOutToC == YES)
        callJavaSetStream(env, status, 'O', 'C');
    // If setOutToC threw, its exception stays pending for the host, and with
    // an exception pending no JNI call but a few exception and release
    // functions is defined: System.err's redirection is left out.
    if (atInitSetJavaErrToC == YES && env->ExceptionCheck() == JNI_FALSE)
        callJavaSetStream(env, status, 'E', 'C');
}

int JVMHandler::resetClasspath() {
    if (refused("JVMHandler::resetClasspath", __LINE__, RefusalText::WithoutBlank))
        return 0;
    javaClassPath = std::string(classPathPrefix) + ".\\";
    return 1;
}

int JVMHandler::setClasspath(const char* path) {
    if (refused("JVMHandler::setClasspath", __LINE__) || path == nullptr)
        return 0;
    javaClassPath = std::string(classPathPrefix) + path;
    TRACE_LINE("JVMHandler::setClasspath", "neuer ClathPath ist : ", javaClassPath);
    return 1;
}

int JVMHandler::addToClasspath(const char* path) {
    if (refused("JVMHandler::addToClasspath", __LINE__) || path == nullptr)
        return 0;
    javaClassPath += ';';
    javaClassPath += path;
    return 1;
}

int JVMHandler::setNativeLibraryPath(const char* path) {
    if (refused("JVMHandler::setNativeLibraryPath", __LINE__) || path == nullptr)
        return 0;
    nativeLibraryPath = std::string(libraryPathPrefix) + path;
    return 1;
}

int JVMHandler::addToNativeLibraryPath(const char* path) {
    if (refused("JVMHandler::addToNativeLibraryPath", __LINE__) || path == nullptr)
        return 0;
    // ";path" alone is no option the VM knows, and start-up would end the
    // host process over it.
    if (nativeLibraryPath.empty())
        nativeLibraryPath = libraryPathPrefix;
    else
        nativeLibraryPath += ';';
    nativeLibraryPath += path;
    return 1;
}

int JVMHandler::setVerboseAll() {
    return configure("JVMHandler::setVerboseAll", __LINE__, [] { verbose = YES; });
}

int JVMHandler::setVerboseNone() {
    return configure("JVMHandler::setVerboseNone", __LINE__, [] { verbose = NO; });
}

int JVMHandler::setVerboseGC() {
    return configure("JVMHandler::setVerboseGC", __LINE__, [] { verbose = GC; });
}

int JVMHandler::setVerboseClass() {
    return configure("JVMHandler::setVerboseClass", __LINE__, [] { verbose = CLASS; });
}

int JVMHandler::setVerboseJNI() {
    return configure("JVMHandler::setVerboseJNI", __LINE__, [] { verbose = JNI; });
}

int JVMHandler::addVerboseGC() {
    return configure("JVMHandler::addVerboseGC", __LINE__, [] { verbose += GC; });
}

int JVMHandler::addVerboseClass() {
    return configure("JVMHandler::addVerboseClass", __LINE__, [] { verbose += CLASS; });
}

int JVMHandler::addVerboseJNI() {
    return configure("JVMHandler::addVerboseJNI", __LINE__, [] { verbose += JNI; });
}

int JVMHandler::addVMOption(const char* option) {
    const char* function = "JVMHandler::addVMOption";
    if (refused(function, __LINE__))
        return 0;
    if (option == nullptr || *option == '\0') {
        TRACE_LINE(function, "An empty VM option is not added");
        return 0;
    }
    if (hostVMOptions.size() >= static_cast<std::size_t>(maxVMOptions)) {
        TRACE_LINE(function, "More than ", static_cast<int>(maxVMOptions), " VM options: <", option, "> is not added");
        return 0;
    }
    hostVMOptions.emplace_back(option);
    return 1;
}

int JVMHandler::useJIT() {
    return configure("JVMHandler::useJIT", __LINE__, [] { interpretedOnly = NO; });
}

int JVMHandler::setVfprintHook() {
    vfprtHook = brewlogPrintHook();
    return 1;
}

int JVMHandler::setExitHook() {
    exitHook = reinterpret_cast<void*>(&Brewlog::jvm_exit);
    return 1;
}

int JVMHandler::setAbortHook() {
    abortHook = reinterpret_cast<void*>(&Brewlog::jvm_abort);
    return 1;
}

int JVMHandler::setVfprintHook(void* fn) {
    if (fn == nullptr)
        return 0;
    vfprtHook = fn;
    return 1;
}

int JVMHandler::setExitHook(void* fn) {
    if (fn == nullptr)
        return 0;
    exitHook = fn;
    return 1;
}

int JVMHandler::setAbortHook(void* fn) {
    if (fn == nullptr)
        return 0;
    abortHook = fn;
    return 1;
}

void JVMHandler::callJavaSetStream(JNIEnv* env, int& status, char stream, char target) {
    const char* function = "JVMHandler::callJavaSetStream";
    const char* method = nullptr;
    char upperTarget = static_cast<char>(std::toupper(static_cast<unsigned char>(target)));
    switch (std::toupper(static_cast<unsigned char>(stream))) {
    case 'O':
        method = upperTarget == 'C' ? "setOutToC" : upperTarget == 'J' ? "setOutToJava" : nullptr;
        if (method == nullptr)
            TRACE_LINE(function, " O...FEHLER!");
        break;
    case 'E':
        method = upperTarget == 'C' ? "setErrToC" : upperTarget == 'J' ? "setErrToJava" : nullptr;
        if (method == nullptr)
            TRACE_LINE(function, " E...FEHLER!");
        break;
    default:
        TRACE_LINE(function, "Stream...FEHLER!");
        break;
    }
    if (method == nullptr)
        status = statusStreamRefused;
    if (status != streamOk)
        return;

    TRACE_LINE(function, "Die Consolenausgabe fuer System.out von Java wird umgeleitet...");
    if (Brewlog::printLnObj == nullptr || printLnRegistered != YES) {
        traceNotReady(__LINE__);
        status = statusStreamNotReady;
        return;
    }
    // A failed lookup's NoClassDefFoundError or NoSuchMethodError is cleared:
    // the failure is reported by status, and a pending exception would make
    // the host's next JNI call undefined.
    LocalRef<jclass> switchClass(env, env->FindClass(setStdOutToNativeClass));
    if (!switchClass) {
        env->ExceptionClear();
        TRACE_LINE(function, " ...FEHLER!");
        TRACE_LINE(function, "JVMHandler::callJavaSetOutToC:\tCan't find Java-Class <", setStdOutToNativeClass, ">");
        status = statusStreamRefused;
        return;
    }
    jmethodID switchMethod = env->GetStaticMethodID(switchClass.get(), method, "()V");
    if (switchMethod == nullptr) {
        env->ExceptionClear();
        TRACE_LINE(function, "...FEHLER!");
        TRACE_LINE(function, "JVMHandler::callJavaSetOutToC:\tCan't find static Method <", method,
                   "> with Signature <()V> in Java-Class <SetStdOutToNative>!");
        status = statusSwitchNotFound;
        return;
    }
    env->CallStaticVoidMethod(switchClass.get(), switchMethod);
    // An exception thrown by the switch method stays pending for the host.
    brewgate::leavePending(env);
    TRACE_LINE(function, "..fertig.");
    // The redirection works, but with no log open every line Java writes on
    // that stream is dropped; say so once, where it is done.
    if (upperTarget == 'C' && Brewlog::javaMsgFile == nullptr)
        TRACE_LINE(function, "No log is open: every line Java writes after ", method, " is lost");
}

int JVMHandler::setJavaStream(char stream, char target) {
    if (Brewlog::printLnObj == nullptr)
        Brewlog::printLnObj = new Brewlog();
    return requestStream(stream, target, EnvReport::Traced);
}

int JVMHandler::setJavaStream(char stream, char target, Brewlog* log) {
    if (log == nullptr)
        return 0;
    Brewlog::printLnObj = log;
    return requestStream(stream, target, EnvReport::Silent);
}
