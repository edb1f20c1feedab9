#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What Brewgate.cpp needs beside the class and hosts never see: local
// references that delete themselves, the argument position of the exported
// forms, and the status codes the bridge adds to the shared table.

#include <cstdarg>

#include <jni.h>

namespace brewgate {

// Status codes beyond the lookups' and the letters' (see Brewgate.h).
enum BridgeStatus : int {
    statusNullArgument = 11,      // a null text, table or pointer where one is needed
    statusExceptionPending = 12,  // a Java exception is pending: no JNI call was made
    statusNoVM = 13               // the VM is not running (any more): no JNI call was made
};

// A local reference deleted when the scope ends. Deleting local references
// is allowed with an exception pending.
template <typename Reference>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    ~LocalRef() {
        if (reference_ != nullptr)
            env_->DeleteLocalRef(reference_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    Reference get() const { return reference_; }
    void reset(Reference reference) {
        if (reference_ != nullptr)
            env_->DeleteLocalRef(reference_);
        reference_ = reference;
    }
    // Hands the reference over; the scope no longer deletes it.
    Reference release() {
        Reference reference = reference_;
        reference_ = nullptr;
        return reference;
    }

private:
    JNIEnv* env_;
    Reference reference_;
};

// The argument position of the exported forms is the address of the
// caller's va_list object.
inline va_list& argumentList(void* position) { return *static_cast<va_list*>(position); }

inline const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace brewgate

#endif
