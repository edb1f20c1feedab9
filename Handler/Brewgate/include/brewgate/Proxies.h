#ifndef BREWGATE_PROXIES_H
#define BREWGATE_PROXIES_H

// What the classes that brewgate-proxies generates from Java classes stand
// on (docs/PROXIES.md has the generator's rules). Hosts use the generated
// classes and, of this header, closing(...) and the range-for support; the
// rest serves the generated code.
//
// The generated code names every method and field by its exact JNI
// descriptor, taken from the class by reflection, so it does not derive
// descriptors from C++ types as Typed.h's calls do: an object parameter of
// a class that is not generated is a plain Ref, and the descriptor still
// names its class. Each member is resolved once (a function-local static of
// the types below) and then called like Typed.h's Method values: the
// arguments converted on the stack, no lookup, no allocation beyond what
// the Java call needs (a String argument's Java String).
//
//   brewgate::cast<T>(ref) (Typed.h) or T(std::move(ref))  a checked cast
//                         to the generated class T: BridgeError when the
//                         object is not an instance of T's class; an empty
//                         T for an empty ref.
//   closing(object)       a guard that calls object.close() (AutoCloseable's)
//                         when the scope ends, as Java's try-with-resources:
//                         close()'s JavaException leaves the scope unless
//                         another exception is already leaving it.
//   for (const Ref& e : iterable)   a generated class of an Iterable walks
//                         its iterator(); each element is a Ref (generics
//                         are erased), valid until the next step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <jni.h>

#include "Typed.h"

namespace brewgate {
namespace proxies {

namespace detail {

using typed_detail::callableEnv;
using typed_detail::classNamed;
using typed_detail::methodOf;
using typed_detail::throwIfPending;
using typed_detail::throwNullTarget;

// A local reference deleted at the end of its scope (an array made for a
// varargs parameter).
using Local = LocalRef<jobject>;

}  // namespace detail

// The constraints of a generated member's template parameters. A boolean
// parameter takes bool alone, neither a pointer (a string literal, for a
// String overload) nor a number. A parameter of a generated class C takes
// an object of C or of a class that converts to C (a generated subclass or
// implementation), as it is: a better match than an overload's Ref.
template <typename T>
constexpr bool isBool = std::is_same_v<T, bool>;
template <typename T, typename C>
constexpr bool converts = std::is_base_of_v<Ref, T> && (std::is_base_of_v<C, T> || std::is_convertible_v<const T&, C>);
template <bool... Conditions>
using Accepts = std::enable_if_t<(Conditions && ...), int>;

// An instance method resolved once by its exact descriptor, called as
// Typed.h's Method::unchecked calls: the generated classes call it on their
// own object, whose class their type guarantees (results are of the class
// their descriptor names, conversions go up, casts are checked), so there
// is no instance check; an empty object throws NullReference. P are the
// C++ types the arguments are passed as (Ref for any object or array,
// std::string_view for a String, jobject for a varargs array).
template <typename Signature>
class InstanceCall;

template <typename R, typename... P>
class InstanceCall<R(P...)> : private Method<R(P...)> {
public:
    InstanceCall(const char* className, const char* methodName, const char* descriptor)
        : Method<R(P...)>(className, methodName, descriptor) {}
    template <typename... A>
    R operator()(jobject target, A&&... args) const {
        return this->unchecked(target, std::forward<A>(args)...);
    }
};

// A static method, and a constructor, resolved once by their exact
// descriptors: Typed.h's own, given the descriptor.
template <typename Signature>
using StaticCall = StaticMethod<Signature>;

template <typename... P>
using ConstructorCall = Constructor<Ref(P...)>;

// An instance field resolved once by its exact descriptor; T is bool, a
// primitive C++ type, std::string or Ref (any object or array).
template <typename T>
class InstanceField {
public:
    InstanceField(const char* className, const char* fieldName, const char* descriptor)
        : resolved_(typed_detail::fieldOf(detail::callableEnv(), className, fieldName, descriptor, false)) {}
    T get(jobject target) const {
        if (target == nullptr)
            detail::throwNullTarget(resolved_->name.c_str());
        return typed_detail::fieldValue<T>(detail::callableEnv(), target, nullptr, resolved_->field,
                                           resolved_->name.c_str());
    }
    template <typename V>
    void set(jobject target, const V& value) const {
        if (target == nullptr)
            detail::throwNullTarget(resolved_->name.c_str());
        typed_detail::setFieldValue<T>(detail::callableEnv(), target, nullptr, resolved_->field, value);
    }

private:
    const typed_detail::Resolved* resolved_;
};

// A static field resolved once by its exact descriptor.
template <typename T>
using StaticField = ::brewgate::StaticField<T>;

// One element of an object varargs parameter whose element class is E (a
// generated class, or Ref for any object): an object of E or of a class
// that converts to E, an empty Ref, or nullptr. It borrows the object's
// reference: it lives as long as the call's argument list.
template <typename E>
class Element {
public:
    Element(std::nullptr_t) noexcept {}
    template <typename T,
              typename = std::enable_if_t<std::is_base_of_v<Ref, T> &&
                                          (std::is_same_v<E, Ref> || std::is_base_of_v<E, T> ||
                                           std::is_convertible_v<const T&, E>)>>
    Element(const T& object) noexcept : object_(static_cast<const Ref&>(object).get()) {}
    jobject get() const noexcept { return object_; }

private:
    jobject object_ = nullptr;
};

namespace detail {

template <typename T>
jsize lengthOf(const std::vector<T>& elements) {
    if (elements.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
        throw BridgeError("a varargs list of " + std::to_string(elements.size()) +
                          " elements is longer than a Java array can be");
    return static_cast<jsize>(elements.size());
}

}  // namespace detail

// The Java array of a varargs parameter, as a local reference deleted after
// the call: primitive elements (the JNI name of the element type is not
// needed), Strings, or objects of the class named elementClass.
template <typename E>
detail::Local varargs(const std::vector<E>& elements) {
    JNIEnv* env = detail::callableEnv();
    return detail::Local(env, Array<E>::localOf(env, elements));
}

inline detail::Local varargs(const std::vector<std::string_view>& elements) {
    JNIEnv* env = detail::callableEnv();
    return detail::Local(env, Array<std::string_view>::localOf(env, elements));
}

template <typename E>
detail::Local varargs(const std::vector<Element<E>>& elements, const char* elementClass) {
    JNIEnv* env = detail::callableEnv();
    jclass owner = detail::classNamed(env, elementClass);
    detail::Local array(env, env->NewObjectArray(detail::lengthOf(elements), owner, nullptr));
    detail::throwIfPending(env);
    jsize at = 0;
    for (const Element<E>& element : elements) {
        env->SetObjectArrayElement(static_cast<jobjectArray>(array.get()), at++, element.get());
        detail::throwIfPending(env);  // ArrayStoreException
    }
    return array;
}

// A generated class whose Java class implements AutoCloseable (the
// generator specialises this).
template <typename T>
struct IsAutoCloseable : std::false_type {};

template <typename T>
class Closing {
public:
    explicit Closing(const T& object) : object_(object.get()), pending_(std::uncaught_exceptions()) {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing() noexcept(false) {
        if (object_ == nullptr)
            return;
        if (std::uncaught_exceptions() > pending_) {
            try {
                close();
            } catch (...) {
                // The exception already leaving the scope wins, as in Java.
            }
            return;
        }
        close();
    }

private:
    void close() const {
        static const InstanceCall<void()> closeMethod("java/lang/AutoCloseable", "close", "()V");
        closeMethod(object_);
    }
    jobject object_;
    int pending_;
};

// The guard of "closing(object)": `auto guard = brewgate::proxies::closing(reader);`
template <typename T>
Closing<T> closing(const T& object) {
    static_assert(IsAutoCloseable<T>::value, "closing() takes a generated class whose Java class is AutoCloseable");
    return Closing<T>(object);
}

// The range-for walk of a generated Iterable: begin() asks iterator(),
// each step hasNext() and next().
class Iteration {
public:
    struct End {};
    explicit Iteration(jobject iterable) {
        static const InstanceCall<Ref()> iterator("java/lang/Iterable", "iterator", "()Ljava/util/Iterator;");
        iterator_ = iterator(iterable);
        advance();
    }
    const Ref& operator*() const { return current_; }
    const Ref* operator->() const { return &current_; }
    Iteration& operator++() {
        advance();
        return *this;
    }
    bool operator!=(End) const { return !done_; }
    bool operator==(End) const { return done_; }

private:
    void advance() {
        static const InstanceCall<bool()> hasNext("java/util/Iterator", "hasNext", "()Z");
        static const InstanceCall<Ref()> next("java/util/Iterator", "next", "()Ljava/lang/Object;");
        if (!hasNext(iterator_.get())) {
            done_ = true;
            current_ = Ref();
            return;
        }
        current_ = next(iterator_.get());
    }
    Ref iterator_;
    Ref current_;
    bool done_ = false;
};

}  // namespace proxies
}  // namespace brewgate

#endif
