#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What the library's sources share and hosts never see: the argument
// position of the exported forms, the status names, and small helpers.

#include <cstdarg>
#include <cstring>
#include <string>

#include <jni.h>

#include <brewgate/BrewgateHandles.h>

#include "Statuses.h"

namespace brewgate {

// The argument position of the exported forms is the address of the
// caller's va_list object.
inline va_list& argumentList(void* position) { return *static_cast<va_list*>(position); }

inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

// After a JNI call that can throw, JNI wants the exception asked for before
// the next call (-Xcheck:jni warns otherwise). Where the bridge leaves the
// exception pending for the host, it asks and drops the answer.
inline void leavePending(JNIEnv* env) { (void)env->ExceptionCheck(); }

// A native text handed to the caller: a new char[] it releases.
inline char* newNativeText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace brewgate

#endif
