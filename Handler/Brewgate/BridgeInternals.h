#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What Brewgate.cpp needs beside the class and hosts never see: the
// argument position of the exported forms and the names of the status codes
// the bridge adds to the shared table.

#include <cstdarg>

#include <jni.h>

#include "BrewgateHandles.h"

namespace brewgate {

// Status codes beyond the lookups' and the letters' (see Brewgate.h).
enum BridgeStatus : int {
    statusNullArgument = 11,      // a null text, table or pointer where one is needed
    statusExceptionPending = 12,  // a Java exception is pending: no JNI call was made
    statusNoVM = 13               // the VM is not running (any more): no JNI call was made
};

// The argument position of the exported forms is the address of the
// caller's va_list object.
inline va_list& argumentList(void* position) { return *static_cast<va_list*>(position); }

inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace brewgate

#endif
