#ifndef BREWGATE_STATUSES_H
#define BREWGATE_STATUSES_H

// Every status code of the Java side, by name, one enum per code space: the
// bridge's int& statuses and registration's results, start-up's exit codes,
// a redirection's statuses and the log's. The interface keeps its ints (the
// table for hosts stands in Brewgate.h); the enums are unscoped so that each
// name is an int where one is wanted. The code spaces overlap in value (1 is
// a class not found, a failed start-up, a refused redirection and a log
// already open): compare a status only with names of its own space.
namespace brewgate {

// The bridge: Brewgate's statuses and registration's results.
enum BridgeStatus : int {
    statusOk = 0,
    statusClassNotFound = 1,             // findClass
    statusMethodNotFound = 2,            // the method lookups; the object's class not obtained
    statusUnknownLetter = 5,             // a letter, or an array element letter, not known
    statusUnknownNativeLetter = 7,       // a letter after N not known
    statusMissingSemicolon = 9,          // J name without its ';'
    statusNoObject = 10,                 // an instance operation without an instance
    statusNullArgument = 11,             // a null text, table or pointer where one is needed
    statusExceptionPending = 12,         // a Java exception is pending: no JNI call was made
    statusNoVM = 13,                     // the VM is not running (any more): no JNI call was made
    statusWrongThread = 14,              // the object belongs to another thread: no JNI call was made
    statusNulCharacter = 100,            // U+0000 given to getNativeChar
    statusNoStringClass = 311,           // java/lang/String not found for the String check
    statusNotAString = 312,              // the result of G or Ng is no String
    statusNativeLetterRegistered = 401,  // a native letter in a function to register
    statusRegistrationRefused = 402,     // RegisterNatives refused
    statusNotOneType = 501               // return letters that name no type or several
};

// Start-up: also the process's exit code when it fails. A failed deferred
// redirection ends start-up with its own StreamStatus.
enum StartUpStatus : int {
    startUpOk = 0,
    statusStartUpFailed = 1,     // the VM not created, NativeOutputStream missing, a thread
                                 // not attached, or a second start after the VM's end
    statusPrintLnRefused = 702   // cPrintLn could not be bound
};

// A redirection of System.out or System.err.
enum StreamStatus : int {
    streamOk = 0,
    statusStreamRefused = 1,   // a letter outside the table, or SetStdOutToNative missing
    statusSwitchNotFound = 2,  // the chosen switch method missing
    statusStreamNotReady = 3   // no log object, or cPrintLn not bound at start-up
};

// The log.
enum LogStatus : int {
    logOk = 0,
    statusLogAlreadyOpen = 1,
    statusLogNotOpen = 2
};

}  // namespace brewgate

#endif
