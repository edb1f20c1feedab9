#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What Brewgate.cpp needs beside the class and hosts never see: the
// argument position of the exported forms and the status names.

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

// A native text handed to the caller: a new char[] it releases.
inline char* newNativeText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace brewgate

#endif
