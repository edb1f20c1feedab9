#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What Brewgate.cpp needs beside the class and hosts never see: the
// argument position of the exported forms and the status names.

#include <cstdarg>

#include <jni.h>

#include <brewgate/BrewgateHandles.h>

#include "Statuses.h"

namespace brewgate {

// The argument position of the exported forms is the address of the
// caller's va_list object.
inline va_list& argumentList(void* position) { return *static_cast<va_list*>(position); }

inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace brewgate

#endif
