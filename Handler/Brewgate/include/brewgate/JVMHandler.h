#ifndef BREWGATE_JVMHANDLER_H
#define BREWGATE_JVMHANDLER_H

// JVMHandler: host of the process's one Java VM.
//
// The static members hold the start configuration; set them (or call the
// configuration operations) before the first object is constructed. The
// first object starts the VM, later objects bind the constructing thread to
// it (attaching it when needed), and destroying the first object destroys
// the VM, so that object must be destroyed last. An object belongs to the
// thread that constructed it. Nothing here takes a lock: the first
// construction must be complete before other threads use the VM.
//
// Fatal start-up failures end the process with exit(): 1 (VM not created,
// NativeOutputStream missing, construction after the VM has ended, attach
// failed), 702 (cPrintLn not registered; a parent sees 702 & 0xFF = 190 on
// Linux) or the status of a failed deferred redirection (1 to 3).
//
// Port notes (Linux x86_64, JDK 17):
// - The option texts keep the ';' list separator and the backslash that the
//   configuration operations write; fundak's adjustOptionText turns class
//   path and library path into this platform's form at start-up.
// - JDK 17 accepts JNI_VERSION_1_4 and every option built here; an option
//   text it does not know makes JNI_CreateJavaVM fail. "-Djava.compiler=NONE"
//   makes it run interpreted. Without a "vfprintf" hook its -verbose output
//   goes straight to standard output.
// - After System.exit(n) in Java the exit hook runs and the process ends with
//   code n without returning to the host. DestroyJavaVM waits for Java's
//   non-daemon threads (native threads attached through an object count as
//   such until they detach). A process cannot create a second VM after
//   destroying one.
//
// Threads (beyond the members above): a thread's attachment is held by the
// objects made on it, wherever they are destroyed: the first attaches it,
// the last to go on that thread detaches it (except on a thread that the
// typed layer, Typed.h, attached: that one stays attached until it ends).
// A thread that ends detaches itself, whatever objects of it remain (they
// then refuse, and are released wherever they are destroyed). An object
// knows its thread by a record that lives as long as the object, so a later
// thread that gets the ended one's id is not taken for it. Destroying the
// first object on another thread ends the VM only when the thread that
// started it has ended; while that thread is still attached, DestroyJavaVM
// would wait for it, so the VM is left running to the process's end, with a
// trace line.

#include <memory>
#include <string>
#include <vector>

#include <jni.h>

#include "BrewgateExport.h"

class Brewlog;

namespace brewgate {
struct ThreadAttachment;
}

class BREWGATE_API JVMHandler {
public:
    // The two values of every flag, and the verbosity codes.
    static constexpr int NO = 0;
    static constexpr int YES = 1;
    static constexpr int JNI = 2;
    static constexpr int CLASS = 3;
    static constexpr int GC = 4;

    static int isStarted;          // YES from the first start on; never set back
    static int isRunning;          // YES while the VM exists
    static int handlerCount;       // live objects; kept for hosts only
    static int JavaVersion;        // requested at creation and by every GetEnv
    static std::string javaClassPath;      // whole option text, prefix included
    static std::string nativeLibraryPath;  // whole option text; empty: no option
    static int verbose;            // NO, YES or a sum of JNI, CLASS and GC
    static void* vfprtHook;        // handed to the VM as "vfprintf"; null: no option
    static void* exitHook;         // "exit"
    static void* abortHook;        // "abort"
    static int printLnRegistered;  // YES once cPrintLn is bound at start-up
    static int atInitSetJavaOutToC;  // deferred redirections, done at start-up
    static int atInitSetJavaErrToC;
    static JavaVM* jvm;
    // Beyond the start-up's own options: YES leaves "-Djava.compiler=NONE"
    // in (the VM runs interpreted), NO leaves it out (useJIT).
    static int interpretedOnly;
    // The host's own VM options (addVMOption), appended in this order after
    // all others; at most maxVMOptions of them.
    static constexpr int maxVMOptions = 16;
    static std::vector<std::string> hostVMOptions;

    // The constructing thread's interface pointer; null after a destruction
    // that did not destroy the VM.
    JNIEnv* env;
    int ownsVM;        // YES only in the object that started the VM
    int attachedHere;  // YES: this object holds its thread's attachment (the first such object of
                       // the thread attached it, the last of them to go detaches it)
    std::string handlerName;

    // Starts the VM or binds the calling thread to it. A null name counts as
    // an empty one.
    explicit JVMHandler(const char* name);
    ~JVMHandler();
    JVMHandler(const JVMHandler&) = delete;
    JVMHandler& operator=(const JVMHandler&) = delete;

    // Builds the options and creates the VM; only the constructor calls it.
    // status is changed only on failure.
    void startJVM(int& status);

    // Configuration: 1 done, 0 refused once the VM is starting (two trace
    // lines, nothing changed). A null path is refused silently.
    static int resetClasspath();
    static int setClasspath(const char* path);
    static int addToClasspath(const char* path);
    static int setNativeLibraryPath(const char* path);
    // Without a library path set before, this sets one: a bare "; path" is
    // no option the VM accepts.
    static int addToNativeLibraryPath(const char* path);
    static int setVerboseAll();
    static int setVerboseNone();
    static int setVerboseGC();
    static int setVerboseClass();
    static int setVerboseJNI();
    static int addVerboseGC();
    static int addVerboseClass();
    static int addVerboseJNI();
    // A VM option of the host's own ("-Dname=value", "-Xmx64m", ...), given
    // to the VM after all others in the order added; an empty one, or one
    // beyond maxVMOptions, is refused with a trace line. An option the VM
    // does not know makes start-up fail, which ends the process.
    static int addVMOption(const char* option);
    // Lets the VM compile Java code (its JIT): "-Djava.compiler=NONE", which
    // makes HotSpot run everything interpreted, is left out.
    static int useJIT();

    // Hooks: without argument Brewlog's own hook (result 1); with a function
    // of the JNI hook form that function, a null one is refused (result 0).
    // A hook set after start-up has no effect.
    static int setVfprintHook();
    static int setExitHook();
    static int setAbortHook();
    static int setVfprintHook(void* fn);
    static int setExitHook(void* fn);
    static int setAbortHook(void* fn);

    // Console redirection. stream 'O' (System.out) or 'E' (System.err),
    // target 'C' (into the log through cPrintLn) or 'J' (Java's own console),
    // either case. Status: 0 done; 1 a letter outside that table or the class
    // SetStdOutToNative missing; 2 its method missing; 3 no log object or
    // cPrintLn not registered. Does nothing beyond checking the letters when
    // status is non-zero on entry. An exception thrown by the switch method
    // stays pending (status 0); at start-up it ends the deferred
    // redirections, since no JNI call may follow it.
    static void callJavaSetStream(JNIEnv* env, int& status, char stream, char target);
    // 1 when done (on a thread bound to the VM) or deferred (before the VM
    // runs), 0 otherwise.
    static int setJavaStream(char stream, char target);
    // The same after making log the log object in use (not taken over); a
    // null log gives 0 and changes nothing.
    static int setJavaStream(char stream, char target, Brewlog* log);

    // Whether the VM exists, from JNI_CreateJavaVM's return until
    // DestroyJavaVM's: start-up included, where isRunning is not yet YES.
    // While it does, a local reference can be deleted (brewgate::LocalRef).
    static bool vmExists() { return vmCreated == YES; }

    // Whether the calling thread is the one that constructed this object and
    // has not ended: only there is env valid.
    bool onOwnThread() const;
    // Whether the thread that constructed this object has ended.
    bool ownThreadEnded() const;

private:
    static int vmCreated;
    // The constructing thread's record: its attachment count and whether it
    // has ended. Shared with the thread itself and its other objects.
    std::shared_ptr<brewgate::ThreadAttachment> thread_;
};

#endif
