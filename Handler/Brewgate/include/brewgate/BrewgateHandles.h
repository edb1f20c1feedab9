#ifndef BREWGATE_HANDLES_H
#define BREWGATE_HANDLES_H

// Small owning handles for what a host must release, so that a loop on a
// thread piles nothing up:
//
//   brewgate::NativeString text(bridge->callStaticNg(...));          // delete[] at scope end
//   brewgate::LocalRef<jstring> s(env, bridge->callStaticG(...));     // DeleteLocalRef at scope end
//   auto t = brewgate::localRef(*bridge, bridge->callStaticJ(...));   // the same, env from the object
//
// A local reference belongs to the thread (and env) that made it; a handle
// is used and destroyed there. Deleting a local reference is allowed with a
// Java exception pending; once the VM is gone a handle deletes nothing (and
// while the VM starts up, it does: JVMHandler::vmExists).

#include <memory>
#include <utility>

#include <jni.h>

#include "JVMHandler.h"

namespace brewgate {

// A native string of the bridge (Ng results, getNativeString), a new char[].
using NativeString = std::unique_ptr<char[]>;

// A local reference, deleted when the handle goes.
template <typename Reference>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    ~LocalRef() { reset(nullptr); }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), reference_(other.release()) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset(nullptr);
            env_ = other.env_;
            reference_ = other.release();
        }
        return *this;
    }

    Reference get() const { return reference_; }
    explicit operator bool() const { return reference_ != nullptr; }
    // A handle that outlives the VM has nothing left to delete.
    void reset(Reference reference) {
        if (reference_ != nullptr && JVMHandler::vmExists())
            env_->DeleteLocalRef(reference_);
        reference_ = reference;
    }
    // Hands the reference over; the handle no longer deletes it.
    Reference release() { return std::exchange(reference_, nullptr); }

private:
    JNIEnv* env_;
    Reference reference_;
};

// A handle for a reference that bridge's call handed back, on bridge's env.
template <typename Bridge, typename Reference>
LocalRef<Reference> localRef(Bridge& bridge, Reference reference) {
    return LocalRef<Reference>(bridge.jvmHandler->env, reference);
}

}  // namespace brewgate

#endif
