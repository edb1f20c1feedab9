#ifndef BREWGATE_BREWLOG_H
#define BREWGATE_BREWLOG_H

// Brewlog: the message log of the Java side. At most one log file is open;
// it receives the VM's own diagnostics (print hook), notices of Java ending
// or aborting the process (exit and abort hooks), and the lines that Java
// sends through the native method cPrintLn.
//
// All state is static. libBrewgate.so and libBrewlog.so are built from the
// same source and each holds its own copy of that state. On Linux a process
// that links both at once binds the exported names to the library loaded
// first (ELF symbol interposition); only libraries loaded with
// dlopen(RTLD_LOCAL) keep two separate logs.
//
// Status codes of the file operations: 0 done, 1 a log is already open
// (openTmpFile), 2 no log is open (closeTmpFile).
//
// Port notes (Linux x86_64, JDK 17):
// - JNICALL comes from jni.h and is empty here.
// - The VM calls the "exit" hook with a jint, so jvm_exit takes a jint (the
//   32-bit long of the original platform); a 64-bit long parameter would read
//   undefined upper bits.
// - JDK 17 takes a "vfprintf" hook's result as the number of characters
//   written and reports "Could not write log" on standard error for 0, so
//   jvm_vfprint returns the character count of the message.
// - Threads: no lock of its own. Each single write relies on stdio's per-stream
//   lock; opening and closing must not race with Java threads that write.

#include <cstdarg>
#include <cstdio>

#include <jni.h>

#include "BrewgateExport.h"

class BREWGATE_API Brewlog {
public:
    Brewlog();
    ~Brewlog();

    // true once an open was attempted, false again after a close
    static bool init;
    // the open log file, null while none is open
    static FILE* javaMsgFile;
    // the log object in use; only whether it is null matters; never deleted
    static Brewlog* printLnObj;

    // Opens "Brewgate<yymmddHHMMSS>.log" in the current directory and prints
    // its name on standard output.
    static void openTmpFile(int& status);
    // Opens fileName as given. A null name is treated as a file that cannot
    // be created.
    static void openTmpFile(int& status, const char* fileName);
    // Writes the end banner and closes the log.
    static void closeTmpFile(int& status);

    // Writes "[printLn\t:<text>]" and a line end, flushes, and returns the
    // length of text; 0 without an open log or for a null text.
    static int printLn(const char* text);

    // The VM hooks ("vfprintf", "exit", "abort").
    static jint JNICALL jvm_vfprint(FILE* stream, const char* format, va_list args);
    static void JNICALL jvm_exit(jint code);
    static void JNICALL jvm_abort();
};

// The native method cPrintLn of the Java class de.ormelo.brewgate.NativeOutputStream,
// descriptor "(Ljava/lang/String;)I". self is not used, so the Java side may
// declare the method static or not. The line is written in standard UTF-8:
// the surrogate pairs of JNI's modified UTF-8 become four-byte sequences.
// The result is printLn's, the byte count of that UTF-8 text.
extern "C" BREWGATE_API jint JNICALL Java_NativeOutputStream_cPrintLn(JNIEnv* env, jobject self,
                                                                     jstring text);

#endif
