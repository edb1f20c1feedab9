#ifndef BREWGATE_STATUSES_H
#define BREWGATE_STATUSES_H

// Every status code of the Java side, by name: the int& statuses of
// Brewgate, JVMHandler and Brewlog, registration's results and the exit codes
// of a failed start-up. The interface keeps its ints (the table for hosts
// stands in Brewgate.h); the enum is unscoped so that each name is an int
// where one is wanted. The log and the redirection number their failures on
// their own, so some values have two names.
namespace brewgate {

enum Status : int {
    statusOk = 0,

    // The bridge.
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
    statusNotOneType = 501,              // return letters that name no type or several

    // Start-up (also the process's exit code).
    statusStartUpFailed = 1,      // the VM not created, NativeOutputStream missing, a thread
                                  // not attached, or a second start after the VM's end
    statusPrintLnRefused = 702,   // cPrintLn could not be bound

    // A redirection of System.out or System.err.
    statusStreamRefused = 1,      // a letter outside the table, or SetStdOutToNative missing
    statusSwitchNotFound = 2,     // the chosen switch method missing
    statusStreamNotReady = 3,     // no log object, or cPrintLn not bound at start-up

    // The log.
    statusLogAlreadyOpen = 1,
    statusLogNotOpen = 2
};

}  // namespace brewgate

#endif
