#ifndef BREWGATE_BRIDGE_INTERNALS_H
#define BREWGATE_BRIDGE_INTERNALS_H

// What Brewgate's source files share and hosts never see: local references
// that delete themselves, the instance method lookup of findMethod and the
// constructors, and the argument position of the exported forms.

#include <cstdarg>

#include <jni.h>

namespace brewgate {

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

// GetMethodID with the plain "VENK::" lines and the failure report that
// findMethod writes, under the given function name. status is set to 2 on
// failure; the VM's NoSuchMethodError stays pending.
jmethodID lookUpMethod(JNIEnv* env, const char* function, int& status, jclass cls, const char* name,
                       const char* descriptor);

}  // namespace brewgate

#endif
