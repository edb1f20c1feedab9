#ifndef BREWGATE_TYPED_H
#define BREWGATE_TYPED_H

// The typed layer: Java objects as C++ values, beside the letter API (which
// it leaves as it is). The JNI descriptor of every call is derived from the
// C++ types at compile time; failures are C++ exceptions.
//
//   BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");
//   brewgate::Ref list = brewgate::construct("java/util/ArrayList");
//   brewgate::call<bool>(list, "add", brewgate::Ref(...));           // (Ljava/lang/Object;)Z
//   Iterator it = brewgate::call<Iterator>(list, "iterator");         // ()Ljava/util/Iterator;
//   int m = brewgate::callStatic<int>("java/lang/Math", "max", 3, 7);  // (II)I
//   brewgate::Method<int()> size("java/util/List", "size");           // resolved once
//   for (...) n += size(list);
//
// Threads: threadEnv() is the calling thread's JNIEnv*. A thread the VM does
// not know is attached on its first typed use and stays attached until it
// ends (then it is detached: JVMHandler's thread guard); no JVMHandler
// object is made for it, and destroying one on that thread does not detach
// it. The process's first thread is never detached (its end is the
// process's): where the VM is started and ended on another thread, a typed
// call on the first thread makes the VM's end (DestroyJavaVM) wait for it.
// Everything here may be used on any thread attached this way or
// otherwise; a Ref may be moved to and destroyed on any thread.
//
// Types (JavaTypeOf<T>, one specialisation per C++ type; adding a type is
// one more):
//   void V, bool Z, std::int8_t B, char16_t C, short S, int I,
//   long and long long (both 64-bit here) J, float F, double D,
//   std::string, std::string_view, const char* -> Ljava/lang/String;
//   (std::string_view and const char* as arguments only,
//   std::optional<std::string> as a result only),
//   Ref and jobject -> Ljava/lang/Object; (jobject as an argument only: a
//   result is always owned, a Ref),
//   a class tag made by BREWGATE_JAVA_CLASS(Name, "java/util/List") ->
//   Ljava/util/List; (the tag is a Ref with the class's name attached).
// Methods are found by their exact descriptor, so a parameter or result of a
// declared class other than Object needs its tag; Ref stands for Object.
// Plain char, unsigned types and jboolean name no Java type: using them
// fails to compile.
//
// Text: a native text is UTF-8, converted as the letter API converts it
// (newJavaString): a four-byte sequence becomes a surrogate pair, a byte of
// an ill-formed sequence is read as Latin-1, U+0000 (a zero byte in a
// std::string or string_view, or C0 80) is kept. A String result comes back
// as standard UTF-8 except that U+0000 is written C0 80, as getNativeString
// writes it. A null String result: std::string throws NullReference,
// std::optional<std::string> gives nullopt, Ref gives an empty Ref.
//
// Members:
//   threadEnv()                 the calling thread's env (attaching it, see
//                               above); throws VMNotRunning unless
//                               JVMHandler::isRunning is YES.
//   Ref                         move-only owner of one global reference.
//                               Ref(jobject) makes a new global reference to
//                               any reference (local, global, weak);
//                               Ref::adopt(global) takes over a global one.
//                               get() (the jobject, for any Brewgate member
//                               or Brewgate(jobject)), release() (hands the
//                               global reference over), explicit bool (holds
//                               a reference), isNull() (empty, or holding a
//                               reference that IsSameObject finds null;
//                               asks the VM). The destructor
//                               deletes the reference on whatever thread it
//                               runs (attaching it if needed) and does
//                               nothing once the VM is gone
//                               (JVMHandler::vmExists). No trace line.
//   WeakRef                     the same for a weak global reference;
//                               lock() gives a Ref, empty once collected.
//   callStatic<R>(class, method, args...)  a static method.
//   call<R>(object, method, args...)       an instance method of the
//                               object's class (a Ref, tag or jobject); a
//                               null object throws NullReference.
//   construct(class, args...)   a new object as a Ref;
//   construct<Tag>(args...)     the same as the tag's class, typed.
//   Method<R(P...)> m(class, method)        an instance method resolved at
//                               construction; m(object, args...) calls it
//                               (an object not of that class throws
//                               BridgeError).
//   StaticMethod<R(P...)> m(class, method)  the same for a static one.
//   The argument types of call/callStatic/construct are those given (after
//   decay); Method's are those of its function type, to which the given
//   arguments convert.
//
// Method IDs and classes are resolved once per (class, method, descriptor)
// and kept, for calls on any thread, until the VM's end (a registry under a
// mutex; Java code that a lookup runs, a static initialiser, runs outside
// it). Method values hold what the registry holds and are valid until then.
//
// Exceptions: BridgeError (a std::runtime_error) for this layer's own
// failures, with ClassNotFound, MethodNotFound, NullReference, VMNotRunning
// deriving from it; each message names the fix. A Java exception that a
// call leaves pending is cleared and thrown as JavaException, whose what()
// is the throwable's toString() in UTF-8 (its class's name and "(its
// toString() threw)" if that throws too) and whose throwable() holds it (to
// call its methods, or to throw it into Java again with env->Throw). A call,
// construct, Ref(jobject) or WeakRef(jobject) made while a Java exception
// is pending on the thread (left by the letter API or the host) throws
// BridgeError before touching the VM: JNI allows no such call then.
//
// Not done yet: fields, arrays, boxing of primitives into their classes,
// classes generated from Java sources, native methods, and a Ref held in a
// thread_local variable (it may outlive its thread's guard).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <jni.h>

#include "BrewgateExport.h"

namespace brewgate {

// The layer's own failures.
class BREWGATE_API BridgeError : public std::runtime_error {
public:
    explicit BridgeError(const std::string& message);
    ~BridgeError() override;
};

class BREWGATE_API ClassNotFound : public BridgeError {
public:
    explicit ClassNotFound(const std::string& message);
    ~ClassNotFound() override;
};

class BREWGATE_API MethodNotFound : public BridgeError {
public:
    explicit MethodNotFound(const std::string& message);
    ~MethodNotFound() override;
};

class BREWGATE_API NullReference : public BridgeError {
public:
    explicit NullReference(const std::string& message);
    ~NullReference() override;
};

class BREWGATE_API VMNotRunning : public BridgeError {
public:
    explicit VMNotRunning(const std::string& message);
    ~VMNotRunning() override;
};

BREWGATE_API JNIEnv* threadEnv();

class BREWGATE_API Ref {
public:
    Ref() noexcept = default;
    // A new global reference to object's object; an empty Ref for null.
    explicit Ref(jobject object);
    static Ref adopt(jobject global) noexcept;
    ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : global_(other.release()) {}
    Ref& operator=(Ref&& other) noexcept;

    jobject get() const noexcept { return global_; }
    jobject release() noexcept { return std::exchange(global_, nullptr); }
    explicit operator bool() const noexcept { return global_ != nullptr; }
    bool isNull() const;

private:
    jobject global_ = nullptr;
};

class BREWGATE_API WeakRef {
public:
    WeakRef() noexcept = default;
    explicit WeakRef(jobject object);
    explicit WeakRef(const Ref& object) : WeakRef(object.get()) {}
    ~WeakRef();
    WeakRef(const WeakRef&) = delete;
    WeakRef& operator=(const WeakRef&) = delete;
    WeakRef(WeakRef&& other) noexcept : weak_(std::exchange(other.weak_, nullptr)) {}
    WeakRef& operator=(WeakRef&& other) noexcept;

    jweak get() const noexcept { return weak_; }
    explicit operator bool() const noexcept { return weak_ != nullptr; }
    // A strong reference to the object, empty once it has been collected.
    Ref lock() const;

private:
    jweak weak_ = nullptr;
};

class BREWGATE_API JavaException : public std::exception {
public:
    JavaException(Ref throwable, std::string text);
    ~JavaException() override;
    const char* what() const noexcept override;
    const Ref& throwable() const noexcept { return *throwable_; }

private:
    // Shared: an exception object is copied when it is thrown and caught.
    std::shared_ptr<const Ref> throwable_;
    std::shared_ptr<const std::string> text_;
};

namespace typed_detail {

// A descriptor's text as a compile-time value.
template <std::size_t N>
struct Text {
    char chars[N + 1]{};
    constexpr const char* c_str() const { return chars; }
};

template <std::size_t N>
constexpr Text<N - 1> text(const char (&literal)[N]) {
    Text<N - 1> made{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        made.chars[i] = literal[i];
    return made;
}

template <std::size_t A, std::size_t B>
constexpr Text<A + B> operator+(const Text<A>& left, const Text<B>& right) {
    Text<A + B> joined{};
    for (std::size_t i = 0; i < A; ++i)
        joined.chars[i] = left.chars[i];
    for (std::size_t i = 0; i < B; ++i)
        joined.chars[A + i] = right.chars[i];
    return joined;
}

template <std::size_t N>
constexpr auto objectDescriptor(const char (&className)[N]) {
    return text("L") + text(className) + text(";");
}

// What the templates below call; hosts do not.
BREWGATE_API JNIEnv* callableEnv();
BREWGATE_API jclass classNamed(JNIEnv* env, const char* className);
BREWGATE_API jmethodID methodOf(JNIEnv* env, jclass owner, const char* className, const char* method,
                                const char* descriptor, bool isStatic);
BREWGATE_API jmethodID methodOfObject(JNIEnv* env, jobject object, const char* method, const char* descriptor);
[[noreturn]] BREWGATE_API void throwPending(JNIEnv* env);
[[noreturn]] BREWGATE_API void throwNullTarget(const char* method);
[[noreturn]] BREWGATE_API void throwNullString(const char* method);
[[noreturn]] BREWGATE_API void throwNotAnInstance(const char* className, const char* method);
BREWGATE_API jstring newString(JNIEnv* env, const char* text, std::size_t length);
// The text of a local String, which is deleted.
BREWGATE_API std::string stringOf(JNIEnv* env, jstring string);
// A Ref of a local reference, which is deleted.
BREWGATE_API Ref globalOf(JNIEnv* env, jobject local);

inline void throwIfPending(JNIEnv* env) {
    if (env->ExceptionCheck())
        throwPending(env);
}

// One argument on its way into Java: its value, and the local reference
// (a String made for it) deleted after the call.
class Argument {
public:
    explicit Argument(jvalue value) : value_(value) {}
    Argument(JNIEnv* env, jobject local) : env_(env), local_(local) { value_.l = local; }
    ~Argument() {
        if (local_ != nullptr)
            env_->DeleteLocalRef(local_);
    }
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;
    jvalue value() const { return value_; }

private:
    jvalue value_{};
    JNIEnv* env_ = nullptr;
    jobject local_ = nullptr;
};

inline jvalue valueOf(jboolean z) { jvalue v{}; v.z = z; return v; }
inline jvalue valueOf(jbyte b) { jvalue v{}; v.b = b; return v; }
inline jvalue valueOf(jchar c) { jvalue v{}; v.c = c; return v; }
inline jvalue valueOf(jshort s) { jvalue v{}; v.s = s; return v; }
inline jvalue valueOf(jint i) { jvalue v{}; v.i = i; return v; }
inline jvalue valueOf(jlong j) { jvalue v{}; v.j = j; return v; }
inline jvalue valueOf(jfloat f) { jvalue v{}; v.f = f; return v; }
inline jvalue valueOf(jdouble d) { jvalue v{}; v.d = d; return v; }

// A primitive type: its letter, its JNI type and the VM's call functions.
template <typename Cpp, typename Jni, char Letter, Jni (JNIEnv::*Call)(jobject, jmethodID, const jvalue*),
          Jni (JNIEnv::*CallStatic)(jclass, jmethodID, const jvalue*)>
struct PrimitiveType {
    static constexpr Text<1> descriptor{{Letter, '\0'}};
    static Argument argument(JNIEnv*, Cpp value) { return Argument(valueOf(static_cast<Jni>(value))); }
    static Cpp call(JNIEnv* env, jobject target, jclass owner, jmethodID method, const jvalue* values, const char*) {
        const Jni result = target != nullptr ? (env->*Call)(target, method, values)
                                             : (env->*CallStatic)(owner, method, values);
        throwIfPending(env);
        if constexpr (std::is_same_v<Cpp, bool>)
            return result != JNI_FALSE;
        else
            return static_cast<Cpp>(result);
    }
};

// An object type of the descriptor that Named holds; results are Result values.
template <typename Result, typename Named>
struct ObjectType {
    static constexpr auto descriptor = Named::descriptor;
    static Argument argument(JNIEnv*, const Ref& value) { return Argument(valueOf(value.get())); }
    static Argument argument(JNIEnv*, jobject value) { return Argument(valueOf(value)); }
    static Result call(JNIEnv* env, jobject target, jclass owner, jmethodID method, const jvalue* values,
                       const char*) {
        jobject result = target != nullptr ? env->CallObjectMethodA(target, method, values)
                                           : env->CallStaticObjectMethodA(owner, method, values);
        throwIfPending(env);
        return Result(globalOf(env, result));
    }

private:
    static jvalue valueOf(jobject object) {
        jvalue v{};
        v.l = object;
        return v;
    }
};

struct AnyObject {
    static constexpr auto descriptor = text("Ljava/lang/Object;");
};

// String arguments of every native text type, and String results.
struct StringType {
    static constexpr auto descriptor = text("Ljava/lang/String;");
    static Argument argument(JNIEnv* env, std::string_view value) {
        return Argument(env, newString(env, value.data(), value.size()));
    }
    static Argument argument(JNIEnv* env, const char* value) {
        if (value == nullptr)
            return Argument(env, nullptr);
        return argument(env, std::string_view(value));
    }
    static jstring callForString(JNIEnv* env, jobject target, jclass owner, jmethodID method,
                                 const jvalue* values) {
        jobject result = target != nullptr ? env->CallObjectMethodA(target, method, values)
                                           : env->CallStaticObjectMethodA(owner, method, values);
        throwIfPending(env);
        return static_cast<jstring>(result);
    }
};

}  // namespace typed_detail

// What a C++ type is to Java (see the opening comment).
template <typename T, typename = void>
struct JavaTypeOf {
    static_assert(sizeof(T) == 0,
                  "this C++ type names no Java type: use bool, std::int8_t, char16_t, short, int, long long, "
                  "float, double, a text, Ref, jobject or a BREWGATE_JAVA_CLASS tag");
};

template <>
struct JavaTypeOf<void> {
    static constexpr auto descriptor = typed_detail::text("V");
    static void call(JNIEnv* env, jobject target, jclass owner, jmethodID method, const jvalue* values,
                     const char*) {
        if (target != nullptr)
            env->CallVoidMethodA(target, method, values);
        else
            env->CallStaticVoidMethodA(owner, method, values);
        typed_detail::throwIfPending(env);
    }
};

template <>
struct JavaTypeOf<bool> : typed_detail::PrimitiveType<bool, jboolean, 'Z', &JNIEnv::CallBooleanMethodA,
                                                      &JNIEnv::CallStaticBooleanMethodA> {};
template <>
struct JavaTypeOf<std::int8_t>
    : typed_detail::PrimitiveType<std::int8_t, jbyte, 'B', &JNIEnv::CallByteMethodA, &JNIEnv::CallStaticByteMethodA> {
};
template <>
struct JavaTypeOf<char16_t>
    : typed_detail::PrimitiveType<char16_t, jchar, 'C', &JNIEnv::CallCharMethodA, &JNIEnv::CallStaticCharMethodA> {};
template <>
struct JavaTypeOf<short>
    : typed_detail::PrimitiveType<short, jshort, 'S', &JNIEnv::CallShortMethodA, &JNIEnv::CallStaticShortMethodA> {};
template <>
struct JavaTypeOf<int>
    : typed_detail::PrimitiveType<int, jint, 'I', &JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA> {};
template <>
struct JavaTypeOf<long long> : typed_detail::PrimitiveType<long long, jlong, 'J', &JNIEnv::CallLongMethodA,
                                                           &JNIEnv::CallStaticLongMethodA> {};
// long is 64-bit on the LP64 platforms this is built for (Linux x86_64 and
// aarch64), and std::int64_t is long there.
static_assert(sizeof(long) == sizeof(jlong), "long is mapped to Java's long");
template <>
struct JavaTypeOf<long>
    : typed_detail::PrimitiveType<long, jlong, 'J', &JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA> {};
template <>
struct JavaTypeOf<float>
    : typed_detail::PrimitiveType<float, jfloat, 'F', &JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA> {};
template <>
struct JavaTypeOf<double> : typed_detail::PrimitiveType<double, jdouble, 'D', &JNIEnv::CallDoubleMethodA,
                                                        &JNIEnv::CallStaticDoubleMethodA> {};

template <>
struct JavaTypeOf<std::string> : typed_detail::StringType {
    static std::string call(JNIEnv* env, jobject target, jclass owner, jmethodID method, const jvalue* values,
                            const char* methodName) {
        jstring result = callForString(env, target, owner, method, values);
        if (result == nullptr)
            typed_detail::throwNullString(methodName);
        return typed_detail::stringOf(env, result);
    }
};
template <>
struct JavaTypeOf<std::optional<std::string>> : typed_detail::StringType {
    static std::optional<std::string> call(JNIEnv* env, jobject target, jclass owner, jmethodID method,
                                           const jvalue* values, const char*) {
        jstring result = callForString(env, target, owner, method, values);
        if (result == nullptr)
            return std::nullopt;
        return typed_detail::stringOf(env, result);
    }
};
template <>
struct JavaTypeOf<std::string_view> : typed_detail::StringType {};
template <>
struct JavaTypeOf<const char*> : typed_detail::StringType {};
template <>
struct JavaTypeOf<char*> : typed_detail::StringType {};

template <>
struct JavaTypeOf<Ref> : typed_detail::ObjectType<Ref, typed_detail::AnyObject> {};
template <>
struct JavaTypeOf<jobject> : typed_detail::ObjectType<Ref, typed_detail::AnyObject> {};
// A class tag: a Ref type with its class's descriptor.
template <typename Tag>
struct JavaTypeOf<Tag, std::void_t<decltype(Tag::descriptor), std::enable_if_t<std::is_base_of_v<Ref, Tag>>>>
    : typed_detail::ObjectType<Tag, Tag> {};

namespace typed_detail {

template <typename T>
using JavaType = JavaTypeOf<std::decay_t<T>>;

template <typename R, typename... P>
constexpr auto methodDescriptor() {
    return text("(") + (JavaType<P>::descriptor + ... + Text<0>{}) + text(")") + JavaType<R>::descriptor;
}

// The descriptor of R(P...), kept in a static so that its text lives on.
template <typename R, typename... P>
struct DescriptorOf {
    static constexpr auto value = methodDescriptor<R, P...>();
};

// The one core of every call: the arguments converted (Strings made and
// deleted after the call), the method called on target or, for a null
// target, on owner, a pending exception thrown, the result converted.
template <typename R, typename... P, typename... A>
R invoke(JNIEnv* env, jobject target, jclass owner, jmethodID method, const char* methodName, A&&... args) {
    static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter");
    const std::array<Argument, sizeof...(P)> arguments{JavaType<P>::argument(env, std::forward<A>(args))...};
    std::array<jvalue, sizeof...(P) + 1> values{};
    std::size_t at = 0;
    for (const Argument& argument : arguments)
        values[at++] = argument.value();
    return JavaType<R>::call(env, target, owner, method, values.data(), methodName);
}

inline jobject targetOf(const Ref& object) { return object.get(); }
inline jobject targetOf(jobject object) { return object; }

}  // namespace typed_detail

template <typename R, typename... Args>
R callStatic(const char* className, const char* methodName, Args&&... args) {
    JNIEnv* env = typed_detail::callableEnv();
    jclass owner = typed_detail::classNamed(env, className);
    jmethodID method = typed_detail::methodOf(env, owner, className, methodName,
                                              typed_detail::DescriptorOf<R, Args...>::value.c_str(), true);
    return typed_detail::invoke<R, Args...>(env, nullptr, owner, method, methodName, std::forward<Args>(args)...);
}

template <typename R, typename Object, typename... Args>
R call(const Object& object, const char* methodName, Args&&... args) {
    jobject target = typed_detail::targetOf(object);
    if (target == nullptr)
        typed_detail::throwNullTarget(methodName);
    JNIEnv* env = typed_detail::callableEnv();
    jmethodID method =
        typed_detail::methodOfObject(env, target, methodName, typed_detail::DescriptorOf<R, Args...>::value.c_str());
    return typed_detail::invoke<R, Args...>(env, target, nullptr, method, methodName, std::forward<Args>(args)...);
}

namespace typed_detail {

template <typename Result, typename... Args>
Result constructAs(const char* className, Args&&... args) {
    JNIEnv* env = callableEnv();
    jclass owner = classNamed(env, className);
    jmethodID constructor =
        methodOf(env, owner, className, "<init>", DescriptorOf<void, Args...>::value.c_str(), false);
    const std::array<Argument, sizeof...(Args)> arguments{JavaType<Args>::argument(env, std::forward<Args>(args))...};
    std::array<jvalue, sizeof...(Args) + 1> values{};
    std::size_t at = 0;
    for (const Argument& argument : arguments)
        values[at++] = argument.value();
    jobject made = env->NewObjectA(owner, constructor, values.data());
    throwIfPending(env);
    return Result(globalOf(env, made));
}

}  // namespace typed_detail

template <typename... Args>
Ref construct(const char* className, Args&&... args) {
    return typed_detail::constructAs<Ref>(className, std::forward<Args>(args)...);
}

template <typename Tag, typename... Args>
Tag construct(Args&&... args) {
    return typed_detail::constructAs<Tag>(Tag::className(), std::forward<Args>(args)...);
}

template <typename Signature>
class Method;

// An instance method resolved once; called on any object of its class.
template <typename R, typename... P>
class Method<R(P...)> {
public:
    Method(const char* className, const char* methodName) : name_(methodName) {
        JNIEnv* env = typed_detail::callableEnv();
        owner_ = typed_detail::classNamed(env, className);
        className_ = className;
        method_ = typed_detail::methodOf(env, owner_, className, methodName,
                                         typed_detail::DescriptorOf<R, P...>::value.c_str(), false);
    }
    R operator()(const Ref& object, const P&... args) const { return (*this)(object.get(), args...); }
    // An object of another class would make the VM call through a method
    // ID that is not its own (undefined; often a crash): refused instead.
    R operator()(jobject object, const P&... args) const {
        if (object == nullptr)
            typed_detail::throwNullTarget(name_.c_str());
        JNIEnv* env = typed_detail::callableEnv();
        if (!env->IsInstanceOf(object, owner_))
            typed_detail::throwNotAnInstance(className_.c_str(), name_.c_str());
        return typed_detail::invoke<R, P...>(env, object, nullptr, method_, name_.c_str(), args...);
    }

private:
    std::string name_;
    std::string className_;
    jclass owner_ = nullptr;  // the registry's global reference
    jmethodID method_ = nullptr;
};

template <typename Signature>
class StaticMethod;

// A static method resolved once.
template <typename R, typename... P>
class StaticMethod<R(P...)> {
public:
    StaticMethod(const char* className, const char* methodName) : name_(methodName) {
        JNIEnv* env = typed_detail::callableEnv();
        owner_ = typed_detail::classNamed(env, className);
        method_ = typed_detail::methodOf(env, owner_, className, methodName,
                                         typed_detail::DescriptorOf<R, P...>::value.c_str(), true);
    }
    R operator()(const P&... args) const {
        return typed_detail::invoke<R, P...>(typed_detail::callableEnv(), nullptr, owner_, method_, name_.c_str(),
                                             args...);
    }

private:
    std::string name_;
    jclass owner_ = nullptr;  // the registry's global reference
    jmethodID method_ = nullptr;
};

}  // namespace brewgate

// A class tag: a Ref that names its Java class (slashes, as JNI writes it),
// for parameters and results of that class and for construct<Name>().
#define BREWGATE_JAVA_CLASS(Name, javaClassName)                                                     \
    struct Name : ::brewgate::Ref {                                                                  \
        Name() noexcept = default;                                                                   \
        explicit Name(::brewgate::Ref&& object) noexcept : ::brewgate::Ref(std::move(object)) {}    \
        static constexpr const char* className() { return javaClassName; }                          \
        static constexpr auto descriptor = ::brewgate::typed_detail::objectDescriptor(javaClassName); \
    }

#endif
